#pragma once
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ByteProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/core/proptype/StringProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/Vector4Property.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
namespace DataBinding
{
// Per engine value type: the property class of "in" and "out" and the default value.
// Values compare exactly (floats component by component).
template <class T> struct OgreBaseDataTraits;

template <> struct OgreBaseDataTraits<int>
{
    using PropertyClass = IntProperty;
    static int defaultValue() { return 0; }
};
template <> struct OgreBaseDataTraits<bool>
{
    using PropertyClass = BoolProperty;
    static bool defaultValue() { return false; }
};
template <> struct OgreBaseDataTraits<char>
{
    using PropertyClass = ByteProperty;
    static char defaultValue() { return 0; }
};
template <> struct OgreBaseDataTraits<short>
{
    using PropertyClass = ShortProperty;
    static short defaultValue() { return 0; }
};
template <> struct OgreBaseDataTraits<float>
{
    using PropertyClass = RealProperty;
    static float defaultValue() { return 0.0f; }
};
template <> struct OgreBaseDataTraits<std::string>
{
    using PropertyClass = StringProperty;
    static std::string defaultValue() { return std::string(); }
};
template <> struct OgreBaseDataTraits<Vector2>
{
    using PropertyClass = Vector2Property;
    static Vector2 defaultValue() { return Vector2::ZERO; }
};
template <> struct OgreBaseDataTraits<Vector3>
{
    using PropertyClass = Vector3Property;
    static Vector3 defaultValue() { return Vector3::ZERO; }
};
template <> struct OgreBaseDataTraits<Vector4>
{
    using PropertyClass = Vector4Property;
    static Vector4 defaultValue() { return Vector4::ZERO; }
};
template <> struct OgreBaseDataTraits<ColourValue>
{
    using PropertyClass = ColourProperty;
    static ColourValue defaultValue() { return ColourValue(1.0f, 1.0f, 1.0f, 1.0f); }
};
template <> struct OgreBaseDataTraits<Quaternion>
{
    using PropertyClass = QuaternionProperty;
    static Quaternion defaultValue() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
};
} // namespace DataBinding
} // namespace Ogre
