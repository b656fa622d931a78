#pragma once
#include "client/skill/IMenPaiSkill.h"

#include <unordered_map>

// The sect skill table: sect, branch, level.
class MenPaiSkill : public IMenPaiSkill
{
public:
    bool create(const char* path) override;
    const SectSkillRecord* getSectSkillRecord(std::int32_t sectId, std::int32_t branch, std::int32_t level) override;

private:
    using LevelMap = std::unordered_map<std::int32_t, SectSkillRecord>;
    using BranchMap = std::unordered_map<std::int32_t, LevelMap>;
    std::unordered_map<std::int32_t, BranchMap> m_sects;
};
