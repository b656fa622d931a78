#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct WoundedStateActionRecord
{
    std::int32_t id = 0;
    std::vector<Tessel::String> actions;
};

class IWoundedStateActionCfg
{
public:
    virtual const WoundedStateActionRecord* getWoundedStateAction(std::int32_t id) = 0;

protected:
    ~IWoundedStateActionCfg() = default;
};
