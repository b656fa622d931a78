#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// Plays one animation state of an entity with a weight: weight 0 disables it, any other
// weight enables and loops it.
class AnimationNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(AnimationNode)
public:
    void compute(Plug* plug) override;
    static void registerProperties();

    OgreObject* mOut = nullptr;
    OgreObject* mInEntity = nullptr;
    TOgreName mAnimation;
    float mWeight = 0.0f;
};
} // namespace Ogre
