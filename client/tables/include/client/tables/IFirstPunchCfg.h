#pragma once
#include "client/tables/TableIntPair.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// A first top-up gift package: (item id, count) pairs.
struct FirstPunchRecord
{
    std::int32_t packageId = 0;
    std::vector<TableIntPair> mainItems;  // at most three
    TableIntPair featuredAward;
    std::vector<TableIntPair> extraItems; // at most seven
    std::int32_t extraValue = 0;
};

class IFirstPunchCfg
{
public:
    // Reads "GameConfig/csv/FirstPunch/FirstPunch.csv"; false only when it does not open.
    virtual bool create(std::FILE* report) = 0;
    virtual const FirstPunchRecord* findPackage(std::int32_t packageId) = 0;
    virtual const std::vector<FirstPunchRecord>& getPackageList() = 0;

protected:
    ~IFirstPunchCfg() = default;
};
