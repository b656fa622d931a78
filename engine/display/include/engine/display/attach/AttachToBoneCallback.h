#pragma once

namespace Ogre
{
class Entity;
class TagPoint;

// Told when a bone attacher hangs its object on a bone and takes it off again.
class AttachToBoneCallback
{
public:
    virtual ~AttachToBoneCallback() = default;
    virtual void onAttached(Entity*, TagPoint*) {}
    virtual void onDetached(Entity*) {}
};
} // namespace Ogre
