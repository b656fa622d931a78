#pragma once
#include <cstdint>
#include <vector>

// A row of the monster AI skill groups; the client reads the file and keeps none.
struct MonsterAIMapRecord
{
    std::int32_t id = 0;
    std::vector<std::int32_t> skills;
    std::vector<std::int32_t> weights;
};

// The monster AI skill groups, by id: empty in the client.
class IMonsterAIMapCfg
{
public:
    virtual const MonsterAIMapRecord* find(std::int32_t id) = 0;

protected:
    ~IMonsterAIMapCfg() = default;
};
