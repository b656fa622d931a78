#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
class SceneNode;

// A moving transport (a boat, a cart) as the display layer drives it; the scene objects
// build it.
class ITransportObject
{
public:
    // Where the transport stands now and the scene node it names (may be null).
    struct Placement
    {
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
        SceneNode* node = nullptr;
    };

    virtual ~ITransportObject() = default;
    virtual void update(float seconds) = 0;
    virtual Placement getPlacement() const = 0;
};
} // namespace Ogre
