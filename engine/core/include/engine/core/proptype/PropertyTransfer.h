#pragma once
#include "engine/core/object/OgreObject.h"

namespace Ogre
{
// An object whose property changes are handed on to a target object (the track keys
// of the effect system); none when unattached.
class PropertyTransfer : public OgreObject
{
    OGRE_DECLARE_CLASS(PropertyTransfer)

public:
    PropertyTransfer() = default;
    explicit PropertyTransfer(const TOgreName& name) : OgreObject(name) {}

    OgreObject* getTarget() const { return mTarget; }
    void setTarget(OgreObject* target) { mTarget = target; }

private:
    OgreObject* mTarget = nullptr;
};
} // namespace Ogre
