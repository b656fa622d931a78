#pragma once
#include "client/tables/IYaoWanRefreshCfg.h"

// Reads no file; every lookup answers null.
class YaoWanRefreshCfg : public IYaoWanRefreshCfg
{
public:
    const MonsterRefreshMap& getYaoWanRefreshTable() override { return m_tables[0]; }
    const MonsterRefreshRecord* findYaoWanRefreshEntry(std::int32_t) override { return nullptr; }
    bool create() { return true; }

private:
    MonsterRefreshMap m_tables[1];
};
