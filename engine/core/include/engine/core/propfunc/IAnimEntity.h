#pragma once

namespace Ogre
{
class IAnimationOwner;

// What the update controller value uses of an animated entity (the animation system
// builds the entities).
class IAnimEntity
{
public:
    virtual ~IAnimEntity() = default;

    // Null when the entity has no animation owner.
    virtual IAnimationOwner* getAnimationOwner() = 0;
};
} // namespace Ogre
