#pragma once
#include "engine/display/motion/IMoverController.h"

namespace Ogre
{
// The character as a point: walks along its wish, falls under gravity and is put down on
// the ground below; climbs any step up to 2 units and ignores walls.
class PointMoverController : public IMoverController
{
public:
    bool move(float seconds, MoverState& state, MoverResult& result) override;

private:
    DirectedMagnitude groundStep(const Vector3& target, const DirectedMagnitude& fall);

    MoverState* mState = nullptr;
    MoverResult* mResult = nullptr;
};
} // namespace Ogre
