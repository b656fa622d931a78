#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"

namespace Ogre
{
// Plays its inputs one after another; past the last one every input fades out.
class AnimNodeSwitchBlendByList : public AnimNodeSwitchBlend
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlendByList)
public:
    using AnimNodeSwitchBlend::AnimNodeSwitchBlend;
    void onAnimEnd(AnimNode* source) override;
    void restart() { setActiveInput(mDefaultInput, 0.0f); }
};
} // namespace Ogre
