#pragma once
#include "client/skill/ISkillCfg.h"

#include <string>
#include <unordered_map>

class IEffectCfgParse;
namespace Tessel
{
class ITDBCFile;
}

// Reads "GameConfig/csv/Skill.dbc", one skill level a row, columns 0 to 109.
class SkillCfg : public ISkillCfg
{
public:
    // Effect cells go through the parser; without one they add nothing.
    explicit SkillCfg(IEffectCfgParse* effectParse = nullptr) : m_effectParse(effectParse) {}

    const SkillCfgRecord* getSkillCfgItem(std::int32_t skillId) override;
    bool create(const char* path);

    void setEffectCfgParse(IEffectCfgParse* effectParse) { m_effectParse = effectParse; }
    std::size_t size() const { return m_records.size(); }

    // Two numbers joined by "#"; see the table's rules for one and none.
    bool paraseTwoIntValue(const char* text, std::int32_t& first, std::int32_t& second);
    bool parseEffectCell(const std::string& cell, EffectCfgRecord& out);
    static void parseChanceList(const std::string& cell, std::vector<SkillChanceEntry>& out);
    static void parseTripleList(const std::string& cell, std::vector<SkillValueTriple>& out);
    static void parseKindList(const std::string& cell, std::vector<SkillKindList>& out);
    static void parsePairList(const std::string& cell, std::vector<SkillIntPair>& out);

private:
    // False when the row's classification and level stop the load.
    bool readRow(const Tessel::ITDBCFile& file, unsigned row, SkillCfgRecord& r);
    void readEffect(const Tessel::ITDBCFile& file, unsigned row, unsigned col, std::vector<EffectCfgRecord>& out);

    IEffectCfgParse* m_effectParse;
    std::unordered_map<std::int32_t, SkillCfgRecord> m_records;
};
