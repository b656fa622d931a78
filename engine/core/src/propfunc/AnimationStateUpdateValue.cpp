#include "engine/core/propfunc/AnimationStateUpdateValue.h"

#include <OgreAnimationState.h>

namespace Ogre
{
AnimationStateUpdateValue::AnimationStateUpdateValue(AnimationStateSet* stateSet, const float* speed)
    : mStateSet(stateSet)
    , mSpeed(speed)
{
}

void AnimationStateUpdateValue::setValue(Real frameTime)
{
    for (AnimationState* state : mStateSet->getEnabledAnimationStates())
        state->setTimePosition(state->getTimePosition() + *mSpeed * frameTime);
}
} // namespace Ogre
