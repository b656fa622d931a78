#pragma once
#include "client/tables/MonsterRefreshRecord.h"

// A monster refresh table the client holds empty.
class IGoblinCfg
{
public:
    virtual const MonsterRefreshMap& getGoblinTable() = 0;
    virtual const MonsterRefreshRecord* findGoblinEntry(std::int32_t id) = 0;
    virtual const MonsterRefreshRecord* findGoblinEntry2(std::int32_t id) = 0;
    virtual const MonsterRefreshRecord* findGoblinEntry3(std::int32_t id) = 0;

protected:
    ~IGoblinCfg() = default;
};
