#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// A position on a map with a facing code (0-7).
struct RegionPoint
{
    std::int32_t mapId = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t direction = 0;
};

// One region of a map.
class IRegionData
{
public:
    virtual std::int32_t getId() = 0;
    virtual void setId(std::int32_t id) = 0;
    virtual Tessel::String getName() = 0;
    virtual void setName(Tessel::String name) = 0;
    // 1 battle region, 0 safe region
    virtual std::int32_t getAreaType() = 0;
    virtual void setAreaType(std::int32_t areaType) = 0;
    // 1 for a region that stands by itself; other regions belong to their parent.
    virtual std::int32_t getLevel() = 0;
    virtual void setLevel(std::int32_t level) = 0;
    virtual std::int32_t getParentId() = 0;
    virtual void setParentId(std::int32_t parentId) = 0;
    virtual void setColumn6Flag(bool flag) = 0;
    virtual bool getColumn6Flag() = 0;
    virtual void setColumn5Flag(bool flag) = 0;
    virtual bool getColumn5Flag() = 0;
    virtual void setColumn8Text(Tessel::String text) = 0;
    virtual Tessel::String getColumn8Text() = 0;
    virtual void setRevivePoint(RegionPoint point) = 0;
    virtual RegionPoint getRevivePoint() = 0;
    virtual void setClosePoint(RegionPoint point) = 0;
    virtual RegionPoint getClosePoint() = 0;
    virtual bool getShowTitle() = 0;
    virtual void setShowTitle(bool show) = 0;

protected:
    ~IRegionData() = default;
};
