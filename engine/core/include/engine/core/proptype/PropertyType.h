#pragma once
#include <cstdint>

namespace Ogre
{
// The value kinds that Property::getType answers. Codes name kinds, not classes:
// several classes share a code (8, 11, 14). 0 and 12 are not used.
enum PropertyType : std::int32_t
{
    PT_Bit = 1,
    PT_Bool = 2,
    PT_Byte = 3,
    PT_Short = 4,
    PT_Int = 5,
    PT_Real = 6,
    PT_Radian = 7,
    PT_String = 8,
    PT_Name = 9,
    PT_Array = 10,
    PT_Object = 11,
    PT_Vector2 = 13,
    PT_Vector3 = 14,
    PT_Vector4 = 15,
    PT_URect = 16,
    PT_Colour = 17,
    PT_ColourRect = 18,
    PT_Quaternion = 19,
};
} // namespace Ogre
