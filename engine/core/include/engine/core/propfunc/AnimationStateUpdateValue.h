#pragma once
#include <OgreController.h>

namespace Ogre
{
class AnimationStateSet;

// Fed each frame's time by a controller: moves every enabled state of the set forward by
// speed x frame time (the state's own rules wrap or clamp the position).
class AnimationStateUpdateValue : public ControllerValue<Real>
{
public:
    // Neither the set nor the speed factor is owned.
    AnimationStateUpdateValue(AnimationStateSet* stateSet, const float* speed);

    Real getValue() const override { return 0; }
    void setValue(Real frameTime) override;

private:
    AnimationStateSet* mStateSet;
    const float* mSpeed;
};
} // namespace Ogre
