#include "client/core/entity/EntitySystemCreatorBase.h"

#include "client/core/entity/EntitySystemMakers.h"
#include "client/core/log/Client.h"

IEntitySystem* EntitySystemCreatorBase::create()
{
    EntitySystemMakers::Maker maker = EntitySystemMakers::get(m_systemKind);
    if (!maker)
    {
        CLIENT_LOG_E("[%s::create]system kind %d is not available", m_name, m_systemKind);
        return nullptr;
    }
    return maker();
}
