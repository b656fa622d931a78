#pragma once
#include "client/tables/IMonsterRefreshOneCfg.h"

// Reads no file; every lookup answers null.
class MonsterRefreshOneCfg : public IMonsterRefreshOneCfg
{
public:
    const MonsterRefreshRecord* findMonsterRefreshEntry(std::int32_t) override { return nullptr; }
    const MonsterRefreshRecord* findMonsterRefreshEntry2(std::int32_t) override { return nullptr; }
    bool create() { return true; }

private:
    MonsterRefreshMap m_tables[2];
};
