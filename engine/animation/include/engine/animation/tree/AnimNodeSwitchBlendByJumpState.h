#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"

namespace Ogre
{
// An integer switch for jumps: the end of input 2 (landing) resets the bound value to 0;
// the ends of the other inputs are ignored.
class AnimNodeSwitchBlendByJumpState : public AnimNodeSwitchBlendByIntValue
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlendByJumpState)
public:
    using AnimNodeSwitchBlendByIntValue::AnimNodeSwitchBlendByIntValue;
    void onAnimEnd(AnimNode* source) override;
    void unbindValue() { detach(); }
};
} // namespace Ogre
