#pragma once
#include "client/tables/MonsterRefreshRecord.h"

// A monster refresh table the client holds empty.
class IYaoWanRefreshCfg
{
public:
    virtual const MonsterRefreshMap& getYaoWanRefreshTable() = 0;
    virtual const MonsterRefreshRecord* findYaoWanRefreshEntry(std::int32_t id) = 0;

protected:
    ~IYaoWanRefreshCfg() = default;
};
