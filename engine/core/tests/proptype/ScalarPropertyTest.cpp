#include "engine/core/proptype/BitProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ByteProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/core/proptype/StringProperty.h"
#include "engine/core/proptype/WideStringProperty.h"

#include "../PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Ogre;
using PropertyTest::bytesOf;
using PropertyTest::MemorySerialiser;

namespace
{
template <class P>
std::unique_ptr<Property> make()
{
    return std::make_unique<P>(0, sizeof(typename P::ValueType), 0, TOgreName("value"), "", TOgreName());
}

std::unique_ptr<Property> alignment()
{
    auto property = make<IntProperty>();
    auto* table = static_cast<IntProperty*>(property.get());
    table->addEnumValue("Top", 0);
    table->addEnumValue("Centre", 1);
    table->addEnumValue("Bottom", 2);
    return property;
}

std::unique_ptr<Property> bit()
{
    return std::make_unique<BitProperty>(0, TOgreName("flag"), "", TOgreName(), 0x4u);
}

// A field of the property's type that starts as the given bytes (or default-built for
// the kinds that are objects).
struct Field
{
    explicit Field(const Property& p, std::vector<std::uint8_t> initial = {}) : property(p)
    {
        value = p.createValue();
        if (!initial.empty())
            std::memcpy(value, initial.data(), initial.size());
    }
    ~Field() { property.destroyValue(value); }
    template <class T>
    T& as()
    {
        return *static_cast<T*>(value);
    }
    const Property& property;
    void* value;
};

struct TextCase
{
    const char* label;
    std::function<std::unique_ptr<Property>()> make;
    std::vector<std::uint8_t> initial;
    const char* input;
    std::function<void(Field&)> check;
    const char* printed;
};

class ScalarText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ScalarText, ParsesAndPrints)
{
    const TextCase& c = GetParam();
    std::unique_ptr<Property> property = c.make();
    Field field(*property, c.initial);
    property->fromString(c.input, field.value);
    c.check(field);
    EXPECT_EQ(property->toString(field.value), c.printed);
}

const float pi = Math::PI;

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScalarText,
    ::testing::Values(
        TextCase{"byteKeepsLowBits", make<ByteProperty>, {}, "300",
                 [](Field& f) { EXPECT_EQ(f.as<std::int8_t>(), 44); }, "44"},
        TextCase{"byteNotNumber", make<ByteProperty>, {}, "12x",
                 [](Field& f) { EXPECT_EQ(f.as<std::int8_t>(), 0); }, "0"},
        TextCase{"shortKeepsLowBits", make<ShortProperty>, {}, "70000",
                 [](Field& f) { EXPECT_EQ(f.as<std::int16_t>(), 4464); }, "4464"},
        TextCase{"intRealText", make<IntProperty>, {}, "1.5",
                 [](Field& f) { EXPECT_EQ(f.as<std::int32_t>(), 1); }, "1"},
        TextCase{"intTrailingBlank", make<IntProperty>, {}, "7 ",
                 [](Field& f) { EXPECT_EQ(f.as<std::int32_t>(), 0); }, "0"},
        TextCase{"enumExactName", alignment, {}, "Centre",
                 [](Field& f) { EXPECT_EQ(f.as<std::int32_t>(), 1); }, "Centre"},
        TextCase{"enumOtherCase", alignment, bytesOf<std::int32_t>(2), "centre",
                 [](Field& f) { EXPECT_EQ(f.as<std::int32_t>(), 0); }, "Top"},
        TextCase{"enumNumberIsNoName", alignment, {}, "2",
                 [](Field& f) { EXPECT_EQ(f.as<std::int32_t>(), 0); }, "Top"},
        TextCase{"realNotNumber", make<RealProperty>, bytesOf(3.0f), "abc",
                 [](Field& f) { EXPECT_EQ(f.as<float>(), 0.0f); }, "0"},
        TextCase{"realHalf", make<RealProperty>, {}, "1.5",
                 [](Field& f) { EXPECT_EQ(f.as<float>(), 1.5f); }, "1.5"},
        TextCase{"realPrecision6", make<RealProperty>, {}, "3.14159265",
                 [](Field& f) { EXPECT_FLOAT_EQ(f.as<float>(), 3.14159265f); }, "3.14159"},
        TextCase{"radianFromDegrees", make<RadianProperty>, {}, "180",
                 [](Field& f) { EXPECT_FLOAT_EQ(f.as<Radian>().valueRadians(), pi); }, "180"},
        TextCase{"boolUpper", make<BoolProperty>, {}, "TRUE",
                 [](Field& f) { EXPECT_TRUE(f.as<bool>()); }, "true"},
        TextCase{"boolYesPrefix", make<BoolProperty>, {}, "yesterday",
                 [](Field& f) { EXPECT_TRUE(f.as<bool>()); }, "true"},
        TextCase{"boolNo", make<BoolProperty>, bytesOf(true), "no",
                 [](Field& f) { EXPECT_FALSE(f.as<bool>()); }, "false"},
        TextCase{"bitSetsMaskKeepsOthers", bit, bytesOf<std::uint32_t>(0x1), "yes",
                 [](Field& f) { EXPECT_EQ(f.as<std::uint32_t>(), 0x5u); }, "true"},
        TextCase{"bitClearsMask", bit, bytesOf<std::uint32_t>(0xF), "0x",
                 [](Field& f) { EXPECT_EQ(f.as<std::uint32_t>(), 0xBu); }, "false"},
        TextCase{"stringKeepsText", make<StringProperty>, {}, " a,b ",
                 [](Field& f) { EXPECT_EQ(f.as<std::string>(), " a,b "); }, " a,b "},
        TextCase{"wideFromGbk", make<WideStringProperty>, {}, "中文",
                 [](Field& f) { EXPECT_EQ(f.as<std::u16string>(), u"中文"); }, "中文"},
        TextCase{"nameInterned", make<NameProperty>, {}, "Entity12",
                 [](Field& f) { EXPECT_EQ(f.as<TOgreName>(), TOgreName("Entity", 12)); }, "Entity12"},
        TextCase{"nameEmpty", make<NameProperty>, {}, "",
                 [](Field& f) { EXPECT_TRUE(f.as<TOgreName>().isNone()); }, ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

TEST(ScalarPrint, ValuesThatPrintDifferently)
{
    auto byte = make<ByteProperty>();
    std::int8_t all = -1;
    EXPECT_EQ(byte->toString(&all), "-1");

    auto table = alignment();
    std::int32_t unknown = 7, bottom = 2;
    EXPECT_EQ(table->toString(&unknown), "INVALID");
    EXPECT_EQ(table->toString(&bottom), "Bottom");
}

TEST(ScalarTypes, CodesAndSizes)
{
    struct Row
    {
        std::unique_ptr<Property> property;
        std::int32_t code;
        std::size_t size;
    };
    Row rows[] = {{bit(), PT_Bit, 4},
                  {make<BoolProperty>(), PT_Bool, 1},
                  {make<ByteProperty>(), PT_Byte, 1},
                  {make<ShortProperty>(), PT_Short, 2},
                  {alignment(), PT_Int, 4},
                  {make<RealProperty>(), PT_Real, 4},
                  {make<RadianProperty>(), PT_Radian, 4},
                  {make<StringProperty>(), PT_String, sizeof(std::string)},
                  {make<WideStringProperty>(), PT_String, sizeof(std::u16string)},
                  {make<NameProperty>(), PT_Name, 8}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.property->getType(), row.code);
        EXPECT_EQ(row.property->getSize(), row.size);
    }
}

TEST(BitPropertyCopy, CopiesTheFlagOnly)
{
    auto property = bit();
    std::uint32_t source = 0x4, destination = 0x8;
    property->copyValue(&source, &destination);
    EXPECT_EQ(destination, 0xCu);
    source = 0x3;
    property->copyValue(&source, &destination);
    EXPECT_EQ(destination, 0x8u);
    property->setValue(&destination, &source);
    EXPECT_EQ(destination, 0x3u) << "setValue copies the whole word";
}

// Each kind's stream form, written then read back into a fresh field.
struct StreamCase
{
    const char* label;
    std::function<std::unique_ptr<Property>()> make;
    std::vector<std::uint8_t> value;
    std::vector<std::uint8_t> written;
};

class ScalarStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(ScalarStream, WritesAndReadsBack)
{
    const StreamCase& c = GetParam();
    auto property = c.make();
    Field source(*property, c.value);
    MemorySerialiser stream;
    property->save(source.value, stream.writer());
    EXPECT_EQ(stream.bytes(), c.written);
    Field loaded(*property, std::vector<std::uint8_t>(c.value.size(), 0));
    property->load(loaded.value, stream.reader());
    EXPECT_EQ(property->toString(loaded.value), property->toString(source.value));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScalarStream,
    ::testing::Values(StreamCase{"byte", make<ByteProperty>, {0xFE}, {0xFE}},
                      StreamCase{"short", make<ShortProperty>, {0x34, 0x12}, {0x34, 0x12}},
                      StreamCase{"enumIsTheNumber", alignment, bytesOf<std::int32_t>(2), bytesOf<std::int32_t>(2)},
                      StreamCase{"bool", make<BoolProperty>, {1}, {1}},
                      StreamCase{"bitAsBool", bit, bytesOf<std::uint32_t>(0x5), {1}},
                      StreamCase{"real", make<RealProperty>, bytesOf(2.5f), bytesOf(2.5f)}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.label); });

TEST(ScalarStreamObjects, StringsAndNamesTravelAsText)
{
    auto text = make<StringProperty>();
    auto name = make<NameProperty>();
    std::string value = "abc";
    TOgreName none;
    TOgreName named("Bone", 3);
    MemorySerialiser stream;
    text->save(&value, stream.writer());
    name->save(&none, stream.writer());
    name->save(&named, stream.writer());
    const std::vector<std::uint8_t> expected = {3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 5, 0, 0, 0, 'B', 'o', 'n', 'e', '3'};
    EXPECT_EQ(stream.bytes(), expected);

    std::string readText;
    TOgreName readNone("x"), readNamed;
    Ogre::Ext::StreamSerialiser& in = stream.reader();
    text->load(&readText, in);
    name->load(&readNone, in);
    name->load(&readNamed, in);
    EXPECT_EQ(readText, "abc");
    EXPECT_TRUE(readNone.isNone());
    EXPECT_EQ(readNamed, named);
}
} // namespace
