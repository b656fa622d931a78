#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealStructProperty.h"

#include <OgreVector.h>

namespace Ogre
{
// A Vector2: text "x y"; another count of numbers gives the zero vector.
class Vector2Property : public RealStructProperty<Vector2, PT_Vector2, 2>
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"x", "y"};
    static constexpr float DEFAULTS[] = {0, 0};

    // Without createMembers the members are left to a subclass.
    Vector2Property(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                    const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                    bool createMembers = true)
        : RealStructProperty(offset, size, flags, name, description, groupName, notifier,
                             createMembers ? MEMBER_NAMES : nullptr, DEFAULTS)
    {
    }
};
} // namespace Ogre
