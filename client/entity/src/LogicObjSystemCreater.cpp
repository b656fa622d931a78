#include "client/entities/LogicObjSystemCreater.h"

#include "client/entities/LogicObjSystem.h"

IEntitySystem* LogicObjSystemCreater::create()
{
    return new LogicObjSystem(m_provider);
}
