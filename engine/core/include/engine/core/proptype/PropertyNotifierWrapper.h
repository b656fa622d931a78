#pragma once
#include "engine/core/property/IPropertyNotifier.h"

namespace Ogre
{
// Forwards every change to another notifier that it does not own, so one notifier can
// serve several properties (each property owns and frees its own wrapper).
class PropertyNotifierWrapper : public IPropertyNotifier
{
public:
    // Made in engine memory; null when the allocator gives nothing.
    static PropertyNotifierWrapper* create(IPropertyNotifier* target);

    explicit PropertyNotifierWrapper(IPropertyNotifier* target) : mTarget(target) {}

    void propertyChanged(OgreObject* object, Property* property) override;

    IPropertyNotifier* getTarget() const { return mTarget; }

private:
    IPropertyNotifier* mTarget;
};
} // namespace Ogre
