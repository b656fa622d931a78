#pragma once
#include "client/tables/TableIntPair.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// One VIP grade; the n-th row of the file is grade n.
struct VipRecord
{
    std::int32_t vipId = 0;
    std::int32_t vipLevel = 0;
    std::int32_t pointsCost = 0;
    std::vector<std::int32_t> expBuffs;
    std::vector<TableIntPair> dailyGift;
    std::int32_t validTime = 0;
    Tessel::String bigIcon;
    Tessel::String middleIcon;
    Tessel::String smallIcon;
    Tessel::String privilegeIcon;
    Tessel::String privilegeText;
};

class IVipCfg
{
public:
    // Reads "GameConfig/csv/vip.csv"; false only when it does not open.
    virtual bool create(std::FILE* report) = 0;
    // The grade at a position counted from 1; null outside the rows.
    virtual const VipRecord* getVipAt(std::int32_t position) = 0;
    virtual const std::vector<VipRecord>& getVipList() = 0;

protected:
    ~IVipCfg() = default;
};
