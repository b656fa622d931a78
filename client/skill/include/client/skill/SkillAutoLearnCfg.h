#pragma once
#include "client/skill/ISkillAutoLearnCfg.h"

#include <unordered_map>

// Reads "GameConfig/csv/SkillAutoLearn.csv": a level, then four (career, entries) groups.
// Items are made on the tracked pool and given back with the table.
class SkillAutoLearnCfg : public ISkillAutoLearnCfg
{
public:
    SkillAutoLearnCfg() = default;
    ~SkillAutoLearnCfg();
    SkillAutoLearnCfg(const SkillAutoLearnCfg&) = delete;
    SkillAutoLearnCfg& operator=(const SkillAutoLearnCfg&) = delete;

    const ItemList* getItems(std::int32_t career, std::int32_t level) override;
    void getFollowUps(std::int32_t career, std::int32_t level, std::int32_t fromSkillId, std::int32_t fromSkillLevel,
                      ItemList& out) override;
    bool create(const char* path);

    static std::uint64_t key(std::int32_t career, std::int32_t level)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(level)) << 32) |
               static_cast<std::uint64_t>(static_cast<std::int64_t>(career));
    }

private:
    std::unordered_map<std::uint64_t, ItemList> m_lists;
};
