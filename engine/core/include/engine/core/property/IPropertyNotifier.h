#pragma once

namespace Ogre
{
class OgreObject;
class Property;

// Told when a property's value has been changed through the property system. A property
// owns its notifier and releases the notifier's memory to the engine allocator without
// running a destructor, so notifiers are made there and hold no resources.
class IPropertyNotifier
{
public:
    virtual void propertyChanged(OgreObject* object, Property* property) = 0;

protected:
    ~IPropertyNotifier() = default;
};
} // namespace Ogre
