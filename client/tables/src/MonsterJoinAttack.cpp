#include "client/tables/MonsterJoinAttack.h"

#include "client/tables/TableReader.h"

const JoinAttackEntry* MonsterJoinAttack::findEntry(std::int32_t key)
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool MonsterJoinAttack::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "MonsterJoinAttack"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        const std::int32_t key = t.getInt(row, 0);
        m_entries[key] = JoinAttackEntry{key, t.getInt(row, 1)};
    }
    return true;
}
