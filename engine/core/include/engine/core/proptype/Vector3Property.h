#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealStructProperty.h"

#include <OgreVector.h>

namespace Ogre
{
// A Vector3: text "x y z"; another count of numbers gives the zero vector.
class Vector3Property : public RealStructProperty<Vector3, PT_Vector3, 3>
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"x", "y", "z"};
    static constexpr float DEFAULTS[] = {0, 0, 0};

    // Without createMembers the members are left to a subclass.
    Vector3Property(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                    const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                    bool createMembers = true)
        : RealStructProperty(offset, size, flags, name, description, groupName, notifier,
                             createMembers ? MEMBER_NAMES : nullptr, DEFAULTS)
    {
    }
};
} // namespace Ogre
