#pragma once
#include <OgrePrerequisites.h>

namespace Ogre
{
// What the update controller values use of a node of an animation tree (the animation
// system builds the nodes).
class IAnimNode
{
public:
    virtual ~IAnimNode() = default;

    // The node's time scale.
    virtual Real getRate() const = 0;
    // Advances the node; callers pass the elapsed time already multiplied by the rate.
    virtual void update(Real elapsed, Real weight) = 0;
};
} // namespace Ogre
