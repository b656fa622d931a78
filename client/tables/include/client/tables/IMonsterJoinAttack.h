#pragma once
#include <cstdint>

struct JoinAttackEntry
{
    std::int32_t key = 0;
    std::int32_t value = 0;
};

class IMonsterJoinAttack
{
public:
    virtual const JoinAttackEntry* findEntry(std::int32_t key) = 0;

protected:
    ~IMonsterJoinAttack() = default;
};
