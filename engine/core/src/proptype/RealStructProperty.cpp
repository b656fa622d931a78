#include "engine/core/proptype/RealStructProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
template <class T, std::int32_t Code, std::size_t Count>
RealStructProperty<T, Code, Count>::RealStructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                                       const TOgreName& name, const std::string& description,
                                                       const TOgreName& groupName, IPropertyNotifier* notifier,
                                                       const char* const* memberNames, const float* defaults)
    : StructProperty(offset, size, flags, name, description, groupName, notifier)
    , mDefaults(defaults)
{
    if (memberNames)
        addRealMembers(memberNames, Count);
}

template <class T, std::int32_t Code, std::size_t Count>
void RealStructProperty<T, Code, Count>::fromString(const std::string& text, void* field)
{
    readReals(text, static_cast<T*>(field)->ptr(), Count, mDefaults);
}

template <class T, std::int32_t Code, std::size_t Count>
std::string RealStructProperty<T, Code, Count>::toString(const void* field) const
{
    return PropertyText::formatReals(static_cast<const T*>(field)->ptr(), Count);
}

template <class T, std::int32_t Code, std::size_t Count>
void RealStructProperty<T, Code, Count>::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const T*>(field));
}

template <class T, std::int32_t Code, std::size_t Count>
void RealStructProperty<T, Code, Count>::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<T*>(field));
}

template class RealStructProperty<Vector2, PT_Vector2, 2>;
template class RealStructProperty<Vector3, PT_Vector3, 3>;
template class RealStructProperty<Vector4, PT_Vector4, 4>;
template class RealStructProperty<ColourValue, PT_Colour, 4>;
template class RealStructProperty<Quaternion, PT_Quaternion, 4>;
} // namespace Ogre
