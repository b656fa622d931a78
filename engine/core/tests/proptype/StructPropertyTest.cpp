#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/Vector4Property.h"

#include "../PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Ogre;
using PropertyTest::CountingNotifier;
using PropertyTest::MemorySerialiser;

namespace
{
template <class P>
std::unique_ptr<P> make(std::int32_t offset = 0, IPropertyNotifier* notifier = nullptr)
{
    return std::make_unique<P>(offset, sizeof(typename P::ValueType), 0, TOgreName("value"), "", TOgreName(),
                               notifier);
}

template <class P>
std::unique_ptr<Property> plain()
{
    return make<P>();
}

struct StructTextCase
{
    const char* label;
    std::function<std::unique_ptr<Property>()> make;
    const char* input;
    std::vector<float> stored; // the field's floats in storage order
    const char* printed;
};

class StructText : public ::testing::TestWithParam<StructTextCase>
{
};

TEST_P(StructText, ParsesAndPrints)
{
    const StructTextCase& c = GetParam();
    std::unique_ptr<Property> property = c.make();
    alignas(16) float field[4] = {9, 9, 9, 9};
    property->fromString(c.input, field);
    EXPECT_EQ(std::vector<float>(field, field + c.stored.size()), c.stored);
    EXPECT_EQ(property->toString(field), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StructText,
    ::testing::Values(
        StructTextCase{"vector3", plain<Vector3Property>, "1.5 0 -2", {1.5f, 0, -2}, "1.5 0 -2"},
        StructTextCase{"vector3TabAndLineBreak", plain<Vector3Property>, "1\t2\n3", {1, 2, 3}, "1 2 3"},
        StructTextCase{"vector3TwoNumbers", plain<Vector3Property>, "1 2", {0, 0, 0}, "0 0 0"},
        StructTextCase{"vector3MemberNotNumber", plain<Vector3Property>, "1 y 3", {1, 0, 3}, "1 0 3"},
        StructTextCase{"vector2", plain<Vector2Property>, "4 5", {4, 5}, "4 5"},
        StructTextCase{"vector4ThreeNumbers", plain<Vector4Property>, "1 2 3", {0, 0, 0, 0}, "0 0 0 0"},
        StructTextCase{"colourThreeGetsAlpha", plain<ColourProperty>, "1 0 0", {1, 0, 0, 1}, "1 0 0 1"},
        StructTextCase{"colourFour", plain<ColourProperty>, "0.5 0.25 0 0.5", {0.5f, 0.25f, 0, 0.5f}, "0.5 0.25 0 0.5"},
        StructTextCase{"colourTwoIsBlack", plain<ColourProperty>, "1 1", {0, 0, 0, 1}, "0 0 0 1"},
        StructTextCase{"quaternionStorageOrder", plain<QuaternionProperty>, "0.5 0.5 0.5 0.5", {0.5f, 0.5f, 0.5f, 0.5f},
                       "0.5 0.5 0.5 0.5"},
        StructTextCase{"quaternionThreeIsIdentity", plain<QuaternionProperty>, "1 2 3", {1, 0, 0, 0}, "1 0 0 0"},
        StructTextCase{"eulerTwoIsIdentity", plain<EularAnglesProperty>, "10 20", {1, 0, 0, 0}, "0 0 0"}),
    [](const ::testing::TestParamInfo<StructTextCase>& info) { return std::string(info.param.label); });

TEST(StructMembers, NamesOffsetsAndCodes)
{
    struct Row
    {
        std::unique_ptr<Property> property;
        std::int32_t code;
        std::size_t size;
        std::vector<std::string> names;
    };
    Row rows[] = {{make<Vector2Property>(), PT_Vector2, 8, {"x", "y"}},
                  {make<Vector3Property>(), PT_Vector3, 12, {"x", "y", "z"}},
                  {make<Vector4Property>(), PT_Vector4, 16, {"x", "y", "z", "w"}},
                  {make<ColourProperty>(), PT_Colour, 16, {"r", "g", "b", "a"}},
                  {make<QuaternionProperty>(), PT_Quaternion, 16, {"w", "x", "y", "z"}},
                  {make<EularAnglesProperty>(), PT_Vector3, 16, {"x", "y", "z"}}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.property->getType(), row.code);
        EXPECT_EQ(row.property->getSize(), row.size);
        const Property::PropertyList& members = row.property->getSubProperties();
        ASSERT_EQ(members.size(), row.names.size());
        const bool euler = row.property->getType() == PT_Vector3 && row.property->getSize() == 16;
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            EXPECT_EQ(members[i]->getName(), row.names[i]);
            EXPECT_EQ(members[i]->getParent(), row.property.get());
            EXPECT_EQ(members[i]->getType(), PT_Real);
            EXPECT_EQ(members[i]->getOwnOffset(), euler ? 0 : static_cast<std::int32_t>(4 * i));
        }
    }
}

TEST(StructMembers, OffsetOfAMemberAddsTheStructs)
{
    auto position = make<Vector3Property>(36);
    EXPECT_EQ(position->getSubProperties()[2]->getOffset(), 44);
    auto rotation = make<EularAnglesProperty>(36);
    for (const Property* member : rotation->getSubProperties())
        EXPECT_EQ(member->getOffset(), 36);
}

TEST(StructMembers, QuaternionMemberZeroIsW)
{
    auto property = make<QuaternionProperty>();
    Quaternion value = Quaternion::IDENTITY;
    Property* w = property->getSubProperties()[0];
    w->fromString("0.25", w->getFieldAddress(&value));
    EXPECT_EQ(value.w, 0.25f);
    EXPECT_EQ(value.x, 0.0f);
}

struct Watched : OgreObject
{
    std::vector<Property*> changed;
    void onPropertyChanged(Property* property) override { changed.push_back(property); }
};

TEST(StructMembers, AMemberChangeIsTheStructsChange)
{
    Watched object;
    auto plain = make<Vector3Property>();
    plain->getSubProperties()[0]->notifyChanged(&object);
    ASSERT_EQ(object.changed.size(), 1u);
    EXPECT_EQ(object.changed[0], plain.get());

    std::vector<Property*> heard;
    auto notified = make<Vector3Property>(0, CountingNotifier::create(&heard));
    notified->getSubProperties()[1]->notifyChanged(&object);
    EXPECT_EQ(object.changed.size(), 1u) << "a struct with a notifier does not call onPropertyChanged";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], notified.get());
}

TEST(EulerAngles, MemberYOnIdentityEqualsTheWholeAngles)
{
    auto property = make<EularAnglesProperty>();
    Quaternion byMember = Quaternion::IDENTITY;
    property->getSubProperties()[1]->fromString("45", &byMember);
    Quaternion whole;
    property->fromString("0 45 0", &whole);
    EXPECT_TRUE(byMember.equals(whole, Radian(1e-3f)));
    EXPECT_EQ(property->getSubProperties()[1]->toString(&byMember), "45");
    EXPECT_NEAR(std::stof(property->getSubProperties()[0]->toString(&byMember)), 0.0f, 1e-4f);
}

TEST(EulerAngles, AnglesSurviveAQuaternion)
{
    auto property = make<EularAnglesProperty>();
    const Vector3 angles[] = {Vector3(10, 20, 30), Vector3(-45, 89, 5), Vector3(170, -60, -120)};
    for (const Vector3& degrees : angles)
    {
        const Vector3 back = EularAnglesProperty::toDegrees(EularAnglesProperty::fromDegrees(degrees));
        EXPECT_NEAR(back.x, degrees.x, 1e-2f);
        EXPECT_NEAR(back.y, degrees.y, 1e-2f);
        EXPECT_NEAR(back.z, degrees.z, 1e-2f);
    }

    Quaternion field = Quaternion::IDENTITY;
    property->getSubProperties()[2]->fromString("abc", &field);
    EXPECT_TRUE(field.equals(Quaternion::IDENTITY, Radian(1e-3f))) << "a text without a number sets the angle to 0";
}

TEST(EulerAngles, ValueBuffersAreDegrees)
{
    auto property = make<EularAnglesProperty>();
    void* buffer = property->createValue();
    *static_cast<Vector3*>(buffer) = Vector3(0, 90, 0);
    Quaternion field;
    property->setValue(&field, buffer);
    EXPECT_TRUE(field.equals(Quaternion(Degree(90), Vector3::UNIT_Y), Radian(1e-3f)));
    *static_cast<Vector3*>(buffer) = Vector3::ZERO;
    property->getValue(&field, buffer);
    EXPECT_NEAR(static_cast<Vector3*>(buffer)->y, 90, 0.1f);
    property->destroyValue(buffer);
}

TEST(StructStream, WritesTheComponents)
{
    auto vector = make<Vector3Property>();
    auto colour = make<ColourProperty>();
    auto euler = make<EularAnglesProperty>();
    Vector3 position(1, 2, 3);
    ColourValue tint(0.1f, 0.2f, 0.3f, 0.4f);
    Quaternion rotation(Degree(30), Vector3::UNIT_Z);
    MemorySerialiser stream;
    vector->save(&position, stream.writer());
    colour->save(&tint, stream.writer());
    euler->save(&rotation, stream.writer());
    EXPECT_EQ(stream.bytes().size(), 12u + 16u + 16u);

    Vector3 readPosition;
    ColourValue readTint;
    Quaternion readRotation;
    Ogre::Ext::StreamSerialiser& in = stream.reader();
    vector->load(&readPosition, in);
    colour->load(&readTint, in);
    euler->load(&readRotation, in);
    EXPECT_EQ(readPosition, position);
    EXPECT_EQ(readTint, tint);
    EXPECT_EQ(readRotation, rotation);
}
} // namespace
