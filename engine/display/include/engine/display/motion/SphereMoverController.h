#pragma once
#include "engine/display/motion/IMoverController.h"

namespace Ogre
{
class ICollisionDebugDrawer;
struct EllipsoidSweepResult;

// The character as an upright ellipsoid (0.6 across, 0.95 up and down): slides along
// walls, refuses slopes steeper than 50 degrees, lands and is pushed out of geometry.
class SphereMoverController : public IMoverController
{
public:
    static constexpr float RADIUS = 0.6f;
    static constexpr float HALF_HEIGHT = 0.95f;
    static constexpr float VERTICAL_SCALE = 1.5833333f;
    static constexpr int MAX_SLIDE_DEPTH = 10;

    bool move(float seconds, MoverState& state, MoverResult& result) override;

    // The motion from centre, slid along what it meets; zero at depth 10.
    DirectedMagnitude collideAndSlide(const DirectedMagnitude& motion, const Vector3& centre, int depth);
    // The part of v along the plane with normal n.
    static DirectedMagnitude projectOnPlane(const Vector3& n, const DirectedMagnitude& v);
    // Whether n (or, when too steep, the ground under point) is at most 50 degrees from up.
    bool isStandable(const Vector3& point, const Vector3& n) const;

private:
    DirectedMagnitude fallStep(const Vector3& centre, const DirectedMagnitude& fall);
    bool pushOut(Vector3& centre) const;
    EllipsoidSweepResult sweep(const Vector3& centre, const DirectedMagnitude& motion);

    MoverState* mState = nullptr;
    MoverResult* mResult = nullptr;
};
} // namespace Ogre
