#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>

// One level of a skill: what it costs and which skill-table row holds its data.
struct SkillUpgradeRecord
{
    std::int32_t skillId = 0;
    std::int32_t level = 0;
    std::int32_t skillPointCost = 0;
    std::int32_t silverCost = 0;
    std::int32_t requiredLevel = 0;
    Tessel::String levelName;
    std::int32_t cfgSkillId = 0;
    std::int32_t column7 = 0;
    std::int32_t column8 = 0;
};

// Key of a skill id and level: the id in the high half, the level widened with its sign.
inline std::uint64_t skillUpgradeKey(std::int32_t skillId, std::int32_t level)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(skillId)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::int64_t>(level));
}

class ISkillUpgradeCfg
{
public:
    using ItemMap = std::unordered_map<std::uint64_t, SkillUpgradeRecord>;

    virtual const SkillUpgradeRecord* getSkillUpgradeCfgItem(std::int32_t skillId, std::int32_t level) = 0;
    virtual const ItemMap& getAllItems() = 0;

protected:
    ~ISkillUpgradeCfg() = default;
};
