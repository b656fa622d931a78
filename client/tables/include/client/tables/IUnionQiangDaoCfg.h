#pragma once
#include "client/tables/BattleRangeRecord.h"

#include <cstdint>
#include <vector>

struct QiangDaoRefreshRecord
{
    std::int32_t value0 = 0;
    std::vector<std::int32_t> values;
    float factor = 0.0f;
};

class IUnionQiangDaoCfg
{
public:
    // Reads the union bandit battle ranges, then the refresh record.
    virtual bool create() = 0;
    virtual const BattleRangeRecord* findBattleRange(std::int32_t value) = 0;
    virtual const QiangDaoRefreshRecord* getRefresh() = 0;

protected:
    ~IUnionQiangDaoCfg() = default;
};
