#pragma once
#include "client/tables/TableIntPair.h"

#include <cstdint>
#include <vector>

struct PvpActivityEntry
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t kind = 0;
};

// An award row: columns 0 and 1 bound the values it answers (both inclusive).
struct PvpAwardRow
{
    std::int32_t columns[17] = {};
};

struct PvpActivityConfig
{
    std::vector<PvpActivityEntry> entries;
    std::vector<std::int32_t> numbers;
    TableIntPair pair1;
    TableIntPair pair2;
    TableIntPair pair3;
    std::int32_t quad[4] = {};
    std::int32_t single = 0;
    std::vector<TableIntPair> pairs;
    std::vector<PvpAwardRow> awards;
};

class IPVPHuoDongCfg
{
public:
    virtual const PvpActivityConfig& getConfig() = 0;
    // The first award row, in file order, whose range holds the value.
    virtual const PvpAwardRow* findAward(std::int32_t value) = 0;

protected:
    ~IPVPHuoDongCfg() = default;
};
