#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// Two pairs "a:b#c:d" of an activity cell.
struct ActivePairEntry
{
    std::int32_t firstLeft = 0;
    std::int32_t firstRight = 0;
    std::int32_t secondLeft = 0;
    std::int32_t secondRight = 0;
};

struct ActiveRecord
{
    std::int32_t id = 0;
    std::int32_t value1 = 0;
    std::vector<std::int32_t> numberList;
    std::vector<ActivePairEntry> pairEntries;
    Tessel::String content;
};

class IActiveSystemCfg
{
public:
    virtual const std::vector<ActiveRecord>* getAll() = 0;
    // The first activity in file order with that id.
    virtual const ActiveRecord* findById(std::int32_t id) = 0;

protected:
    ~IActiveSystemCfg() = default;
};
