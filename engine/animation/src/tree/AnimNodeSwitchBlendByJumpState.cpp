#include "engine/animation/tree/AnimNodeSwitchBlendByJumpState.h"

#include "engine/animation/values/AnyValueSet.h"

namespace Ogre
{
void AnimNodeSwitchBlendByJumpState::onAnimEnd(AnimNode* source)
{
    if (mActiveIndex != 2)
        return;
    if (AnyValueSet* values = boundValues())
        values->setInt(mBindName, 0);
    AnimNodeSwitchBlendByIntValue::onAnimEnd(source);
}
} // namespace Ogre
