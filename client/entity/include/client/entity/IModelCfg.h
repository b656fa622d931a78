#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// An optional point of a model row.
struct ModelCfgTriple
{
    std::uint8_t present = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One row of the model table: the model resource name entity views load, and the
// images, actions and effect groups windows and skills use for that model.
struct ModelCfgRecord
{
    std::int32_t id = 0;
    Tessel::String texts[12]; // texts 1 to 12; text 1 is the model resource name
    ModelCfgTriple tripleA;
    ModelCfgTriple tripleB;
    Tessel::String lateTexts[3]; // texts 13 to 15

    const Tessel::String& modelName() const { return texts[0]; }
};

// The model table. Not built yet: the registry hands out null until it lands.
class IModelCfg
{
public:
    // A copy of the row of the id; the row of the smallest id for an id without a
    // row; an empty row carrying the id for an empty table.
    virtual ModelCfgRecord query(std::int32_t id) = 0;

protected:
    ~IModelCfg() = default;
};
