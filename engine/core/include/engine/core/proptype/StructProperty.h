#pragma once
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/property/Property.h"

namespace Ogre
{
// Base of the properties whose value is made of reals (vectors, colours, quaternions,
// Euler angles). Each member is a sub-property whose notifier is the struct property,
// so a change of a member is reported as a change of the whole struct.
class StructProperty : public Property, public IPropertyNotifier
{
public:
    StructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                   const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier);

    // Tells the struct's own notifier, or the object's onPropertyChanged, about this
    // property; the member is not passed on.
    void propertyChanged(OgreObject* object, Property* member) override;

protected:
    // RealProperty members at offsets 0, 4, 8 ... in the given order.
    void addRealMembers(const char* const* names, std::size_t count);
    // Exactly count reals, else the defaults.
    static void readReals(const std::string& text, float* values, std::size_t count, const float* defaults);
};
} // namespace Ogre
