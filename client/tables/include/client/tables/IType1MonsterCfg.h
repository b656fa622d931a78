#pragma once
#include "client/tables/MonsterRefreshRecord.h"

// A monster refresh table the client holds empty.
class IType1MonsterCfg
{
public:
    virtual const MonsterRefreshMap& getType1MonsterTable() = 0;
    virtual const MonsterRefreshRecord* findType1MonsterEntry(std::int32_t id) = 0;

protected:
    ~IType1MonsterCfg() = default;
};
