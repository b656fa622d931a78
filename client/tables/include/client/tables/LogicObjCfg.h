#pragma once
#include "client/scene/ILogicObjCfg.h"
#include "client/tables/LogicObjRecord.h"

#include <unordered_map>

class IEffectCfgParse;
class IEntityPropertyCfg;

// The logic-object table, by table id; a later row of an id replaces the earlier.
class LogicObjCfg : public ILogicObjCfg
{
public:
    // Names of the property conditions; none gives the key -1.
    void setEntityPropertyCfg(IEntityPropertyCfg* properties) { m_properties = properties; }
    // Without a parser the two effect records stay empty.
    void setEffectCfgParse(IEffectCfgParse* parse) { m_effectParse = parse; }

    const LogicObjRecord* getLogicObj(std::int32_t id) override;
    const LogicObjExtraRecord* findExtra1(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra2(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra3(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra4(std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra5(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra6(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra7(std::int32_t, std::int32_t) override { return nullptr; }
    const LogicObjExtraRecord* findExtra8(std::int32_t, std::int32_t) override { return nullptr; }
    const std::vector<LogicObjExtraRecord>& getExtraList1() override { return m_extraList1; }
    const std::vector<LogicObjExtraRecord>& getExtraList2() override { return m_extraList2; }
    const LogicObjRange* findRange(std::int32_t value) override;
    bool load() override;

    // Reads one table file into the table; false when it does not open.
    bool loadLogicObjCfg(const char* path = "GameConfig/csv/LogicObj/LogicObj.csv");
    std::size_t size() const { return m_records.size(); }

private:
    std::unordered_map<std::int32_t, LogicObjRecord> m_records;
    std::vector<LogicObjExtraRecord> m_extraList1;
    std::vector<LogicObjExtraRecord> m_extraList2;
    std::vector<LogicObjRange> m_ranges;
    IEntityPropertyCfg* m_properties = nullptr;
    IEffectCfgParse* m_effectParse = nullptr;
};
