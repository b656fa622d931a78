#pragma once
#include <OgreAxisAlignedBox.h>

namespace Ogre
{
class MovableObject;
class SceneNode;

// Implemented by the owner of a movable-object sprite: places its node for the frame and
// answers the object's bounds in the sprite's space.
class MovableObjectSpriteOperator
{
public:
    virtual ~MovableObjectSpriteOperator() = default;
    virtual void updateNode(SceneNode* node) = 0;
    virtual AxisAlignedBox getObjectBounds(MovableObject* object) = 0;
};
} // namespace Ogre
