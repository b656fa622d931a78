#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealStructProperty.h"

#include <OgreVector.h>

namespace Ogre
{
// A Vector4: text "x y z w"; another count of numbers gives the zero vector.
class Vector4Property : public RealStructProperty<Vector4, PT_Vector4, 4>
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"x", "y", "z", "w"};
    static constexpr float DEFAULTS[] = {0, 0, 0, 0};

    // Without createMembers the members are left to a subclass.
    Vector4Property(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                    const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                    bool createMembers = true)
        : RealStructProperty(offset, size, flags, name, description, groupName, notifier,
                             createMembers ? MEMBER_NAMES : nullptr, DEFAULTS)
    {
    }
};
} // namespace Ogre
