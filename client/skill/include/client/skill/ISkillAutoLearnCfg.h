#pragma once
#include <cstdint>
#include <vector>

// A skill gained at a character level, outright or after a skill already held.
struct SkillAutoLearnCfgItem
{
    std::int32_t career = 0;
    std::int32_t level = 0;
    std::int32_t fromSkillId = 0;    // 0: no prerequisite
    std::int32_t fromSkillLevel = 0;
    std::int32_t skillId = 0;
    std::int32_t skillLevel = 0;
};

class ISkillAutoLearnCfg
{
public:
    using ItemList = std::vector<SkillAutoLearnCfgItem*>;

    // The items of a career and character level, or null.
    virtual const ItemList* getItems(std::int32_t career, std::int32_t level) = 0;
    // Appends the items of that career and level that follow the given skill and level.
    virtual void getFollowUps(std::int32_t career, std::int32_t level, std::int32_t fromSkillId,
                              std::int32_t fromSkillLevel, ItemList& out) = 0;

protected:
    ~ISkillAutoLearnCfg() = default;
};
