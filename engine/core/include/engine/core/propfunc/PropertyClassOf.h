#pragma once
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ByteProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/ObjectPtrProperty.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/core/proptype/StringProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/Vector4Property.h"

#include <type_traits>

namespace Ogre
{
// The property class that describes a value type by default: integers, enumerations
// and unsigned values are IntProperty, object pointers ObjectProperty.
template <class T, class Enable = void>
struct PropertyClassOf;

template <class T>
struct PropertyClassOf<T, std::enable_if_t<std::is_enum<T>::value>>
{
    using type = IntProperty;
};
template <class T>
struct PropertyClassOf<T*, std::enable_if_t<std::is_base_of<OgreObject, T>::value>>
{
    using type = ObjectProperty;
};

#define OGRE_PROPERTY_CLASS_OF(ValueType, PropertyClass)                                                         \
    template <>                                                                                                  \
    struct PropertyClassOf<ValueType>                                                                            \
    {                                                                                                            \
        using type = PropertyClass;                                                                              \
    }
OGRE_PROPERTY_CLASS_OF(bool, BoolProperty);
OGRE_PROPERTY_CLASS_OF(char, ByteProperty);
OGRE_PROPERTY_CLASS_OF(short, ShortProperty);
OGRE_PROPERTY_CLASS_OF(char16_t, ShortProperty);
OGRE_PROPERTY_CLASS_OF(int, IntProperty);
OGRE_PROPERTY_CLASS_OF(unsigned int, IntProperty);
OGRE_PROPERTY_CLASS_OF(float, RealProperty);
OGRE_PROPERTY_CLASS_OF(double, RealProperty);
OGRE_PROPERTY_CLASS_OF(Radian, RadianProperty);
OGRE_PROPERTY_CLASS_OF(std::string, StringProperty);
OGRE_PROPERTY_CLASS_OF(TOgreName, NameProperty);
OGRE_PROPERTY_CLASS_OF(Vector2, Vector2Property);
OGRE_PROPERTY_CLASS_OF(Vector3, Vector3Property);
OGRE_PROPERTY_CLASS_OF(Vector4, Vector4Property);
OGRE_PROPERTY_CLASS_OF(ColourValue, ColourProperty);
OGRE_PROPERTY_CLASS_OF(Quaternion, QuaternionProperty);
OGRE_PROPERTY_CLASS_OF(OgreObjectPtr, ObjectPtrProperty);
#undef OGRE_PROPERTY_CLASS_OF
} // namespace Ogre
