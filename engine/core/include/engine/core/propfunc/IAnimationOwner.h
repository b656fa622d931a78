#pragma once

namespace Ogre
{
class IAnimNode;

// The owner of an entity's animation tree (the animation system builds it).
class IAnimationOwner
{
public:
    virtual ~IAnimationOwner() = default;

    // The root node of the tree; null when there is none.
    virtual IAnimNode* getRootAnimNode() = 0;
};
} // namespace Ogre
