#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// One parsed effect definition of a table cell: the effect type (0 none), its
// number parameters in layout order, and an optional text parameter.
struct EffectCfgRecord
{
    std::int32_t type = 0;
    std::vector<float> params;
    Tessel::String text;
};
