#pragma once
#include <cstdint>

// The mount a player rides: its row of the mount table and a second value.
class IMountObject
{
public:
    virtual ~IMountObject() = default;
    virtual std::int32_t getMountId() = 0;
    virtual std::int32_t getMountParam() = 0;
};
