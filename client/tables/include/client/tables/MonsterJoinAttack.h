#pragma once
#include "client/tables/IMonsterJoinAttack.h"

#include <unordered_map>

// Reads "GameConfig/csv/MonsterJoinAtack.csv": key and value.
class MonsterJoinAttack : public IMonsterJoinAttack
{
public:
    const JoinAttackEntry* findEntry(std::int32_t key) override;
    bool create(const char* path);

private:
    std::unordered_map<std::int32_t, JoinAttackEntry> m_entries;
};
