#include "engine/core/proptype/StructProperty.h"

#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/RealProperty.h"

#include <algorithm>

namespace Ogre
{
StructProperty::StructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                               const std::string& description, const TOgreName& groupName,
                               IPropertyNotifier* notifier)
    : Property(offset, size, flags, name, description, groupName, notifier)
{
}

void StructProperty::propertyChanged(OgreObject* object, Property* /*member*/)
{
    notifyChanged(object);
}

void StructProperty::addRealMembers(const char* const* names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        addSubProperty(new RealProperty(static_cast<std::int32_t>(i * sizeof(float)), sizeof(float), 0,
                                        TOgreName(names[i]), "", TOgreName(), this));
    }
}

void StructProperty::readReals(const std::string& text, float* values, std::size_t count, const float* defaults)
{
    if (!PropertyText::parseReals(text, values, count))
        std::copy(defaults, defaults + count, values);
}
} // namespace Ogre
