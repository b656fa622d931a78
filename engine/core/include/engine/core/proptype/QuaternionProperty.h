#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealStructProperty.h"

#include <OgreQuaternion.h>

namespace Ogre
{
// A Quaternion in storage order w x y z; another count of numbers gives the identity.
class QuaternionProperty : public RealStructProperty<Quaternion, PT_Quaternion, 4>
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"w", "x", "y", "z"};
    static constexpr float DEFAULTS[] = {1, 0, 0, 0};

    // Without createMembers the members are left to a subclass.
    QuaternionProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                       const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                       bool createMembers = true)
        : RealStructProperty(offset, size, flags, name, description, groupName, notifier,
                             createMembers ? MEMBER_NAMES : nullptr, DEFAULTS)
    {
    }
};
} // namespace Ogre
