#include "client/entities/EntityRecords.h"

#include "tessel/property/CPropertySet.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

namespace EntityRecords
{
namespace
{
enum class Field : std::uint8_t
{
    U8,
    I8,
    U16,
    I16,
    I32,
    F32,
    // A float position kept as its cell, truncated toward zero.
    Cell,
    I64,
    Text,
};

struct Rule
{
    std::int16_t offset;
    Field field;
    std::int16_t key;
    // Width of a text field, its NUL included.
    std::int16_t width;
};

Rule at(std::int16_t offset, Field field, std::int16_t key)
{
    return Rule{offset, field, key, 0};
}

Rule text(std::int16_t offset, std::int16_t width, std::int16_t key)
{
    return Rule{offset, Field::Text, key, width};
}

// A run of 32-bit fields, 4 bytes apart, into the listed keys.
void addRun(std::initializer_list<std::int16_t> keys, std::int16_t offset, Field field, std::int16_t step,
            std::basic_string<Rule>& rules)
{
    for (std::int16_t key : keys)
    {
        rules.push_back(at(offset, field, key));
        offset = static_cast<std::int16_t>(offset + step);
    }
}

using Rules = std::basic_string<Rule>;

template <class T> T readAs(const std::uint8_t* record, std::int32_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The text of a field, cut at its NUL or after width - 1 bytes.
std::string fieldText(const std::uint8_t* record, std::int32_t offset, std::int32_t width)
{
    const char* start = reinterpret_cast<const char*>(record + offset);
    std::size_t length = 0;
    while (length + 1 < static_cast<std::size_t>(width) && start[length] != '\0')
        ++length;
    return std::string(start, length);
}

void store(const std::uint8_t* record, const Rules& rules, Tessel::CPropertySet& properties)
{
    for (const Rule& r : rules)
    {
        const unsigned key = static_cast<unsigned>(r.key);
        switch (r.field)
        {
        case Field::U8: properties.setInt(key, record[r.offset]); break;
        case Field::I8: properties.setInt(key, static_cast<std::int8_t>(record[r.offset])); break;
        case Field::U16: properties.setInt(key, readAs<std::uint16_t>(record, r.offset)); break;
        case Field::I16: properties.setInt(key, readAs<std::int16_t>(record, r.offset)); break;
        case Field::I32: properties.setInt(key, readAs<std::int32_t>(record, r.offset)); break;
        case Field::F32: properties.setFloat(key, readAs<float>(record, r.offset)); break;
        case Field::Cell:
        {
            const float value = readAs<float>(record, r.offset);
            // A position outside the int range (or NaN) is no cell: 0.
            const bool fits = value > -2147483648.0f && value < 2147483648.0f;
            properties.setInt(key, fits ? static_cast<std::int32_t>(value) : 0);
            break;
        }
        case Field::I64: properties.setInt64(key, readAs<std::int64_t>(record, r.offset)); break;
        case Field::Text: properties.setString(key, fieldText(record, r.offset, r.width).c_str()); break;
        }
    }
}

// Kind, handle and name, as every record starts.
void addHead(Field kindField, Rules& rules)
{
    rules.push_back(at(0, kindField, 2));
    rules.push_back(at(1, Field::I32, 0));
    rules.push_back(text(5, 21, 1));
}

Rules mainPlayerRules()
{
    Rules r;
    addHead(Field::I8, r);
    r += {at(26, Field::I32, 3), at(30, Field::U16, 4), at(32, Field::Cell, 5), at(36, Field::Cell, 6),
          at(44, Field::U8, 13), at(45, Field::U16, 18), at(47, Field::U8, 8), at(48, Field::I8, 152),
          at(49, Field::I8, 156)};
    addRun({10, 11, 19, 20, 163, 162, 160, 161, 165, 164, 166, 167, 22, 21, 24, 25, 17}, 50, Field::I32, 4, r);
    r += {at(118, Field::F32, 89), at(122, Field::I32, 168), at(126, Field::F32, 7), at(130, Field::I64, 151)};
    addRun({200, 202, 201, 203, 204, 205, 206, 209, 253, 210, 207, 208, 158, 171, 197, 198, 173}, 138, Field::I32, 4,
           r);
    r += {at(206, Field::I16, 157)};
    addRun({26, 27, 28, 29, 215, 223, 229}, 208, Field::I32, 4, r);
    r += {at(236, Field::U8, 235), at(237, Field::I32, 236)};
    addRun({92, 93, 94, 95, 23, 55, 59, 67, 51, 154, 237}, 242, Field::I32, 4, r);
    addRun({177, 178, 179, 180}, 286, Field::U16, 2, r);
    addRun({248, 193, 239, 240, 241, 242, 243, 274, 244, 245, 246, 247, 256}, 294, Field::I32, 4, r);
    r += {at(346, Field::U8, 257), at(347, Field::U8, 258), at(348, Field::U8, 259), at(349, Field::U8, 228),
          at(350, Field::I32, 260), at(354, Field::I32, 261), at(358, Field::U8, 262), at(359, Field::I32, 238)};
    addRun({266, 267, 268, 269, 270, 282, 283, 284, 285, 286}, 363, Field::U8, 1, r);
    r += {at(373, Field::I32, 281), text(377, 33, 276), text(410, 33, 275), text(443, 33, 277),
          at(509, Field::I32, 287), at(513, Field::U8, 288), at(514, Field::I8, 289), at(515, Field::I16, 290),
          at(517, Field::I32, 292), at(521, Field::I32, 133), at(525, Field::I32, 308), at(529, Field::I32, 309)};
    addRun({297, 298, 299}, 533, Field::I8, 1, r);
    addRun({293, 294, 295}, 536, Field::I32, 4, r);
    addRun({304, 305, 306}, 548, Field::I8, 1, r);
    addRun({300, 301, 302}, 551, Field::I32, 4, r);
    addRun({310, 311, 312, 313, 314, 315}, 563, Field::U8, 1, r);
    r += {at(578, Field::I8, 318), at(579, Field::I32, 319)};
    return r;
}

Rules playerRules()
{
    Rules r;
    addHead(Field::U8, r);
    r += {at(26, Field::I32, 3), at(30, Field::U16, 4), at(32, Field::Cell, 5), at(36, Field::Cell, 6),
          at(40, Field::I32, 9), at(44, Field::U8, 13), at(45, Field::U16, 18), at(47, Field::U8, 8),
          at(48, Field::I8, 152), at(49, Field::I8, 156), at(50, Field::I32, 17), at(54, Field::F32, 89)};
    addRun({168, 10, 11, 19, 20, 163, 162}, 58, Field::I32, 4, r);
    r += {at(86, Field::F32, 7), at(94, Field::U8, 258), at(95, Field::I8, 318)};
    addRun({26, 27, 28, 29}, 96, Field::I32, 4, r);
    return r;
}

Rules npcRules()
{
    Rules r;
    addHead(Field::U8, r);
    r += {at(26, Field::I32, 3), at(30, Field::U16, 4), at(32, Field::Cell, 5), at(36, Field::Cell, 6),
          at(40, Field::I32, 9), at(44, Field::U8, 13), at(45, Field::U16, 18)};
    addRun({17, 150, 10, 11, 19, 20}, 47, Field::I32, 4, r);
    r += {at(71, Field::F32, 89), at(75, Field::F32, 7)};
    addRun({154, 155, 156, 26, 27, 28, 29, 162, 163, 165}, 79, Field::I32, 4, r);
    r += {text(119, 13, 166)};
    return r;
}

// The 85 bytes both pet layouts share.
void addPetHead(Rules& r)
{
    addHead(Field::U8, r);
    r += {at(27, Field::I32, 17), at(31, Field::F32, 89), at(35, Field::Cell, 5), at(39, Field::Cell, 6),
          at(43, Field::I32, 3), at(47, Field::I32, 4), at(51, Field::I32, 8), at(55, Field::U8, 13),
          at(56, Field::I32, 9), text(60, 21, 159), at(81, Field::I32, 156)};
}

Rules ownPetRules()
{
    Rules r;
    addPetHead(r);
    r += {at(85, Field::I32, 157), at(89, Field::U8, 18), at(90, Field::I32, 152), at(94, Field::U16, 153),
          at(96, Field::U16, 154), at(98, Field::I32, 155), at(102, Field::U8, 158), at(103, Field::U8, 160)};
    addRun({26, 29, 28, 27, 10, 11, 19, 20, 22, 21, 23, 133, 24, 59, 25, 162, 163, 164, 161, 165, 167, 168, 169, 166,
            170},
           104, Field::U16, 2, r);
    addRun({178, 179, 180, 177, 181}, 154, Field::U8, 1, r);
    r += {at(159, Field::I16, 183)};
    return r;
}

Rules otherPetRules()
{
    Rules r;
    addPetHead(r);
    addRun({18, 11, 10, 20, 19, 162, 163, 164, 161, 165, 167, 168, 169, 166, 170, 157}, 85, Field::I32, 4, r);
    r += {at(149, Field::I16, 183)};
    return r;
}

Rules logicObjRules()
{
    Rules r;
    addHead(Field::U8, r);
    r += {at(26, Field::I32, 3), at(30, Field::U16, 4), at(32, Field::Cell, 5), at(36, Field::Cell, 6),
          at(40, Field::I32, 9), at(44, Field::U8, 13), at(47, Field::U8, 8)};
    addRun({17}, 48, Field::I32, 4, r);
    r += {at(52, Field::F32, 89)};
    addRun({152, 153, 154, 155, 151}, 56, Field::I32, 4, r);
    return r;
}
} // namespace

std::int16_t readI16(const std::uint8_t* record, std::int32_t offset)
{
    return readAs<std::int16_t>(record, offset);
}

std::int32_t readI32(const std::uint8_t* record, std::int32_t offset)
{
    return readAs<std::int32_t>(record, offset);
}

std::uint32_t readU32(const std::uint8_t* record, std::int32_t offset)
{
    return readAs<std::uint32_t>(record, offset);
}

float readF32(const std::uint8_t* record, std::int32_t offset)
{
    return readAs<float>(record, offset);
}

void storeMainPlayer(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = mainPlayerRules();
    store(record, rules, properties);
}

void storeMainPlayerBlock(const std::uint8_t* block, Tessel::CPropertySet& properties)
{
    if (!block)
    {
        properties.setInt64(231, 0);
        properties.setString(232, "");
        properties.setInt(233, 0);
        properties.setInt(234, 0);
        return;
    }
    static const Rules rules = {at(0, Field::I64, 231), text(8, 21, 232), at(29, Field::I8, 233),
                                at(30, Field::I32, 234)};
    store(block, rules, properties);
}

void storePlayer(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = playerRules();
    store(record, rules, properties);
}

void storeNpc(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = npcRules();
    store(record, rules, properties);
}

void storeOwnPet(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = ownPetRules();
    store(record, rules, properties);
}

void storeOtherPet(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = otherPetRules();
    store(record, rules, properties);
}

void storeLogicObj(const std::uint8_t* record, Tessel::CPropertySet& properties)
{
    static const Rules rules = logicObjRules();
    store(record, rules, properties);
}

float facingFromCode(std::int32_t code)
{
    return static_cast<float>(code - 3) * 3.14f * 0.25f;
}

float facingFromRotations(std::int32_t degreesX, std::int32_t degreesY, std::int32_t degreesZ)
{
    const float toRadians = Ogre::Math::PI / 180.0f;
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesXYZ(Ogre::Radian(static_cast<float>(degreesX) * toRadians),
                                Ogre::Radian(static_cast<float>(degreesY) * toRadians),
                                Ogre::Radian(static_cast<float>(degreesZ) * toRadians));
    const Ogre::Vector3 d = rotation * Ogre::Vector3::UNIT_X;
    if (d.length() <= std::numeric_limits<float>::epsilon())
        return 0.0f;
    return -std::atan2(d.z, d.x);
}
} // namespace EntityRecords
