#include "engine/core/proptype/EularAnglesProperty.h"

#include "engine/core/math/MathAdditions.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/proptype/EularAngleProperty.h"
#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <new>

namespace Ogre
{
EularAnglesProperty::EularAnglesProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                         const TOgreName& name, const std::string& description,
                                         const TOgreName& groupName, IPropertyNotifier* notifier, bool createMembers)
    : StructProperty(offset, size, flags, name, description, groupName, notifier)
{
    if (!createMembers)
        return;
    for (std::int32_t i = 0; i < 3; ++i)
        addSubProperty(new EularAngleProperty(i, TOgreName(MEMBER_NAMES[i]), "", TOgreName(), this));
}

Vector3 EularAnglesProperty::toDegrees(const Quaternion& rotation)
{
    return quaternionToEulerXYZ(rotation) * Math::fRad2Deg;
}

Quaternion EularAnglesProperty::fromDegrees(const Vector3& degrees)
{
    return eulerXYZToQuaternion(degrees * Math::fDeg2Rad);
}

std::int32_t EularAnglesProperty::getType() const
{
    return PT_Vector3;
}

void EularAnglesProperty::fromString(const std::string& text, void* field)
{
    Vector3 degrees;
    *static_cast<ValueType*>(field) =
        PropertyText::parseReals(text, degrees.ptr(), 3) ? fromDegrees(degrees) : Quaternion::IDENTITY;
}

std::string EularAnglesProperty::toString(const void* field) const
{
    const Vector3 degrees = toDegrees(*static_cast<const ValueType*>(field));
    return PropertyText::formatReals(degrees.ptr(), 3);
}

void* EularAnglesProperty::createValue() const
{
    return new (engineMalloc(sizeof(Vector3))) Vector3(Vector3::ZERO);
}

void EularAnglesProperty::setValue(void* field, const void* value) const
{
    *static_cast<ValueType*>(field) = fromDegrees(*static_cast<const Vector3*>(value));
}

void EularAnglesProperty::getValue(const void* field, void* value) const
{
    *static_cast<Vector3*>(value) = toDegrees(*static_cast<const ValueType*>(field));
}

void EularAnglesProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const ValueType*>(field));
}

void EularAnglesProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<ValueType*>(field));
}
} // namespace Ogre
