#pragma once
#include "client/tables/IGoblinCfg.h"

// Reads no file; every lookup answers null.
class GoblinCfg : public IGoblinCfg
{
public:
    const MonsterRefreshMap& getGoblinTable() override { return m_tables[0]; }
    const MonsterRefreshRecord* findGoblinEntry(std::int32_t) override { return nullptr; }
    const MonsterRefreshRecord* findGoblinEntry2(std::int32_t) override { return nullptr; }
    const MonsterRefreshRecord* findGoblinEntry3(std::int32_t) override { return nullptr; }
    bool create() { return true; }

private:
    MonsterRefreshMap m_tables[3];
};
