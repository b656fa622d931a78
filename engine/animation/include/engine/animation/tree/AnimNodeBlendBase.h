#pragma once
#include "engine/animation/tree/AnimNode.h"

namespace Ogre
{
// Sums every input's pose at its own weight times this node's.
class AnimNodeBlendBase : public AnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeBlendBase)
public:
    using AnimNode::AnimNode;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;
};
} // namespace Ogre
