#pragma once
#include "client/skill/ISkillPerformanceCfg.h"

#include <string>
#include <unordered_map>

// Reads "GameConfig/csv/SkillPerformance.csv" by position, columns 0 and 2 to 37.
class SkillPerformanceCfg : public ISkillPerformanceCfg
{
public:
    const SkillPerformanceRecord* getSkillPerformanceCfgItem(std::int32_t performanceId) override;
    bool create(const char* path);

    static bool parseAttackEffectString(const std::string& text, std::vector<AttackEffectEntry>& out);
    static void splitHashList(const std::string& text, std::vector<Tessel::String>& out);
    static void splitTwoLists(const std::string& text, std::vector<Tessel::String>& first,
                              std::vector<Tessel::String>& second);

private:
    std::unordered_map<std::int32_t, SkillPerformanceRecord> m_records;
};
