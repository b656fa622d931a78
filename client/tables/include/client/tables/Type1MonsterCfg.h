#pragma once
#include "client/tables/IType1MonsterCfg.h"

// Reads no file; every lookup answers null.
class Type1MonsterCfg : public IType1MonsterCfg
{
public:
    const MonsterRefreshMap& getType1MonsterTable() override { return m_tables[0]; }
    const MonsterRefreshRecord* findType1MonsterEntry(std::int32_t) override { return nullptr; }
    bool create() { return true; }

private:
    MonsterRefreshMap m_tables[1];
};
