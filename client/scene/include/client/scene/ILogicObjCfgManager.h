#pragma once
#include <cstdint>

struct LogicObjRecord;

// The logic objects on the map: entity handle to the table record of its kind.
class ILogicObjCfgManager
{
public:
    // False when the table has no record of the id; otherwise stores or replaces the handle's entry.
    virtual bool addLogicObjByEntityID(std::int32_t entityHandle, std::int32_t logicObjId) = 0;
    virtual const LogicObjRecord* getLogicObjByEntityID(std::int32_t entityHandle) = 0;
    virtual void removeLogicObjByEntityID(std::int32_t entityHandle) = 0;

protected:
    ~ILogicObjCfgManager() = default;
};
