#include "engine/core/proptype/EularAngleProperty.h"

#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/PropertyText.h"

namespace Ogre
{
EularAngleProperty::EularAngleProperty(std::int32_t component, const TOgreName& name,
                                       const std::string& description, const TOgreName& groupName,
                                       IPropertyNotifier* notifier)
    : RealProperty(0, 0, 0, name, description, groupName, notifier)
    , mComponent(component)
{
}

void EularAngleProperty::fromString(const std::string& text, void* field)
{
    Quaternion& rotation = *static_cast<Quaternion*>(field);
    Vector3 degrees = EularAnglesProperty::toDegrees(rotation);
    degrees[mComponent] = PropertyText::parseReal(text);
    rotation = EularAnglesProperty::fromDegrees(degrees);
}

std::string EularAngleProperty::toString(const void* field) const
{
    return PropertyText::formatReal(EularAnglesProperty::toDegrees(*static_cast<const Quaternion*>(field))[mComponent]);
}
} // namespace Ogre
