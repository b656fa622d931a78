#pragma once
#include "engine/animation/tree/AnimNode.h"

namespace Ogre
{
// Contributes nothing to the pose.
class AnimNodeNull : public AnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeNull)
public:
    using AnimNode::AnimNode;
    void getBontAtomList(BoneAtomList&, float) override {}
};
} // namespace Ogre
