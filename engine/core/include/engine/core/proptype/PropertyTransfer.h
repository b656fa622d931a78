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

    // Copies every property value onto the destination.
    virtual void transferTo(OgreObject* destination) const;
    // The object header, then the property values; the target is not stored.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

private:
    OgreObject* mTarget = nullptr;
};
} // namespace Ogre
