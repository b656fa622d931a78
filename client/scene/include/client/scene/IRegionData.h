#pragma once
#include <cstdint>

// One region of a map.
class IRegionData
{
public:
    virtual std::int32_t getId() = 0;
    // 1 battle region, 0 safe region
    virtual std::int32_t getAreaType() = 0;
    // 1 for a region that stands by itself; other regions belong to their parent.
    virtual std::int32_t getLevel() = 0;
    virtual std::int32_t getParentId() = 0;
    virtual bool getShowTitle() = 0;

protected:
    ~IRegionData() = default;
};
