#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// A mount: its name, model and four groups of five texts.
struct MountRecord
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t modelId = 0;
    std::int32_t value3 = 0;
    Tessel::String textsA[5];
    Tessel::String textsB[5];
    Tessel::String textsC[5];
    Tessel::String textsD[5];
};

class IMountCfg
{
public:
    virtual const MountRecord* findMount(std::int32_t id) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~IMountCfg() = default;
};
