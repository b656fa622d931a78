#pragma once
#include <cstdint>

// Walks the main player by itself across maps to a point, an NPC or a logic object.
class IAutoPathFinding
{
public:
    virtual void stop() = 0;
    // reserved is not read; callers pass 0.
    virtual bool findPath(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t reserved) = 0;
    // targetKind 0 an NPC (its property 150), 1 a logic object (its property 151).
    virtual bool findPathToTarget(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t targetKind,
                                  std::int32_t targetId, std::int32_t reserved) = 0;
    // The last point of a planned walk that carries the automatic flag.
    virtual void setNextPoint(float x, float y) = 0;

protected:
    ~IAutoPathFinding() = default;
};
