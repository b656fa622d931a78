#include "client/tables/LogicObjCfgManager.h"

#include "client/scene/ILogicObjCfg.h"

bool LogicObjCfgManager::addLogicObjByEntityID(std::int32_t entityHandle, std::int32_t logicObjId)
{
    const LogicObjRecord* record = m_table ? m_table->getLogicObj(logicObjId) : nullptr;
    if (!record)
        return false;
    m_objects[entityHandle] = record;
    return true;
}

const LogicObjRecord* LogicObjCfgManager::getLogicObjByEntityID(std::int32_t entityHandle)
{
    auto it = m_objects.find(entityHandle);
    return it == m_objects.end() ? nullptr : it->second;
}
