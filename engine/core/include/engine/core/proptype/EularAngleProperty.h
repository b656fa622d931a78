#pragma once
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
// One Euler angle, in degrees, of the quaternion of an enclosing EularAnglesProperty.
// Setting it re-derives the other two angles from the stored quaternion (XYZ order).
class EularAngleProperty : public RealProperty
{
public:
    // component: 0 about X, 1 about Y, 2 about Z.
    EularAngleProperty(std::int32_t component, const TOgreName& name, const std::string& description,
                       const TOgreName& groupName, IPropertyNotifier* notifier);

    // A text that is not a number sets the angle to 0.
    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;

    std::int32_t getComponent() const { return mComponent; }

private:
    std::int32_t mComponent;
};
} // namespace Ogre
