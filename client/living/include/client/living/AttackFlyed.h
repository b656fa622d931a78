#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <functional>

class IGlobalProvider;
namespace Tessel
{
struct EventData;
}

// Flings a knocked entity to the border of the screen area, maybe bouncing once, and
// walks it there. Planned in screen pixels, walked on the ground.
class AttackFlyed : public Tessel::ObjectHandleBase<AttackFlyed>
{
public:
    using Random = std::function<std::uint32_t()>;

    explicit AttackFlyed(IGlobalProvider& provider);
    ~AttackFlyed();
    AttackFlyed(const AttackFlyed&) = delete;
    AttackFlyed& operator=(const AttackFlyed&) = delete;

    static void setRandom(Random random);

    // angle: radians counterclockwise on the screen, 0 to the right.
    bool deathFly(std::int32_t handle, float angle);
    // In the direction from (x1, y1) to (x2, y2), y pointing down.
    bool hitFly(std::int32_t handle, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    bool isFlying() const { return m_flying; }
    std::int32_t onMoveEnd(const Tessel::EventData* args);

    // The point 5 pixels inside the border of the W x H area where the ray from (a, b) in
    // direction theta meets it; theta becomes the reflected direction. False for a start
    // outside 1 <= a <= W, 1 <= b <= H - 1 or a hit that cannot be computed.
    static bool borderHit(std::int32_t a, std::int32_t b, float& theta, std::int32_t width, std::int32_t height,
                          std::int32_t& x, std::int32_t& y);

private:
    bool fly(std::int32_t handle, bool withAction, float angle, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2);

    IGlobalProvider& m_provider;
    bool m_flying = false;
    std::int32_t m_handle = 0;
};
