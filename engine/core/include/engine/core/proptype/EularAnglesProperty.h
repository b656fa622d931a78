#pragma once
#include "engine/core/proptype/StructProperty.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
// A rotation stored as a Quaternion and shown as three Euler angles in degrees (rotation
// about X, then Y, then Z). Its value buffers are a Vector3 of degrees; its code is the
// one of a Vector3.
class EularAnglesProperty : public StructProperty
{
public:
    using ValueType = Quaternion;
    static constexpr const char* MEMBER_NAMES[] = {"x", "y", "z"};

    EularAnglesProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                        const std::string& description, const TOgreName& groupName,
                        IPropertyNotifier* notifier = nullptr, bool createMembers = true);

    // Three angles in degrees; another count gives the identity.
    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    std::int32_t getType() const override;
    std::size_t getSize() const override { return sizeof(ValueType); }
    // A Vector3 of degrees.
    void* createValue() const override;
    void setValue(void* field, const void* value) const override;
    void getValue(const void* field, void* value) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

    // The XYZ angles of a rotation in degrees; at a middle angle of +-90 the Z angle is 0
    // and the X angle carries the rest.
    static Vector3 toDegrees(const Quaternion& rotation);
    static Quaternion fromDegrees(const Vector3& degrees);
};
} // namespace Ogre
