#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// An equipment-art record: which model goes on which bind point and the effect
// groups played with it. The item manager fills it.
struct ModelQueryRecord
{
    Tessel::String bindName;  // the model's bind point ("weapon", ...)
    Tessel::String modelName;
    std::vector<Tessel::String> effectNames;
    std::int32_t number;      // copied along; left for the filler
};

// The item tables call the same record by the art-model table's name.
using EquipArtModelEntry = ModelQueryRecord;
