#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"

namespace Ogre
{
// A switch whose caller picks an input at random.
class AnimNodeSwitchBlendByRandom : public AnimNodeSwitchBlend
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlendByRandom)
public:
    using AnimNodeSwitchBlend::AnimNodeSwitchBlend;
    // Any input with equal chance, at once; nothing without inputs.
    virtual void chooseRandomInput();
};
} // namespace Ogre
