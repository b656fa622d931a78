#pragma once
#include "client/tables/MonsterRefreshRecord.h"

// A monster refresh table the client holds empty.
class IMonsterRefreshOneCfg
{
public:
    virtual const MonsterRefreshRecord* findMonsterRefreshEntry(std::int32_t id) = 0;
    virtual const MonsterRefreshRecord* findMonsterRefreshEntry2(std::int32_t id) = 0;

protected:
    ~IMonsterRefreshOneCfg() = default;
};
