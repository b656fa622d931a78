#pragma once
#include "client/scene/ILogicObjCfgManager.h"

#include <unordered_map>

class ILogicObjCfg;

// Entity handles of logic objects and their table records; the records belong to the table.
class LogicObjCfgManager : public ILogicObjCfgManager
{
public:
    // The table the ids are looked up in (null: every id is unknown).
    explicit LogicObjCfgManager(ILogicObjCfg* table) : m_table(table) {}

    bool addLogicObjByEntityID(std::int32_t entityHandle, std::int32_t logicObjId) override;
    const LogicObjRecord* getLogicObjByEntityID(std::int32_t entityHandle) override;
    void removeLogicObjByEntityID(std::int32_t entityHandle) override { m_objects.erase(entityHandle); }

private:
    ILogicObjCfg* m_table;
    std::unordered_map<std::int32_t, const LogicObjRecord*> m_objects;
};
