#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct PayItemCost
{
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// One way of paying for an action: diamonds, or one of two item lists.
struct PayCfgItem
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t diamondPrice = 0;
    std::int32_t value3 = 0;
    std::vector<PayItemCost> itemCosts;
    std::vector<PayItemCost> altItemCosts;
    std::int32_t value5 = 0;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
};

class IPayCfg
{
public:
    // Null (logged) when the id is absent.
    virtual const PayCfgItem* getPayCfgItem(std::int32_t nID) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~IPayCfg() = default;
};
