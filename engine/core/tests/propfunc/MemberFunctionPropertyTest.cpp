#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/propfunc/ClassPropertyValue.h"
#include "engine/core/propfunc/GetClassPolicy.h"
#include "engine/core/propfunc/MemberFunctionProperty.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/PropertyType.h"

#include "../PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Ogre;
using PropertyTest::MemorySerialiser;

namespace MemberFunctionTypes
{
enum class Shadow
{
    None = 0,
    Stencil = 1,
    Texture = 2
};

// Counts every call of its accessors.
struct Gadget : OgreObject
{
    OGRE_DECLARE_CLASS(Gadget)
    using OgreObject::OgreObject;

    mutable int gets = 0;
    int sets = 0;
    Vector3 position{1, 2, 3};
    std::vector<Vector3> positionsSet;
    Quaternion rotation = Quaternion::IDENTITY;
    ColourValue tint = ColourValue::White;
    Shadow shadow = Shadow::None;
    std::string label = "plain";
    TOgreName tag;
    float speed = 1.0f;
    Radian turn{0};
    bool active = false;
    OgreObject* helper = nullptr;
    OgreObjectPtr shared;
    std::vector<Property*> changed;

    const Vector3& getPosition() const { return ++gets, position; }
    void setPosition(const Vector3& value)
    {
        ++sets;
        position = value;
        positionsSet.push_back(value);
    }
    Quaternion getRotation() const { return ++gets, rotation; }
    void setRotation(Quaternion value) { ++sets, rotation = value; }
    ColourValue getTint() const { return tint; }
    void setTint(const ColourValue& value) { tint = value; }
    Shadow getShadow() const { return shadow; }
    void setShadow(Shadow value) { shadow = value; }
    const std::string& getLabel() const { return ++gets, label; }
    void setLabel(const std::string& value) { ++sets, label = value; }
    TOgreName getTag() const { return tag; }
    void setTag(const TOgreName& value) { tag = value; }
    float getSpeed() { return ++gets, speed; }
    void setSpeed(float value) { ++sets, speed = value; }
    Radian getTurn() const { return turn; }
    void setTurn(Radian value) { turn = value; }
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }
    OgreObject* getHelper() const { return ++gets, helper; }
    OgreObjectPtr getShared() const { return shared; }
    void setShared(OgreObjectPtr value) { shared = value; }

    void onPropertyChanged(Property* property) override { changed.push_back(property); }
};
OGRE_IMPLEMENT_CLASS(Gadget, "MemberFnTestGadget", &OgreObject::msClassInfo);
} // namespace MemberFunctionTypes

namespace
{
using namespace MemberFunctionTypes;

std::unique_ptr<Property> own(Property* property)
{
    return std::unique_ptr<Property>(property);
}

TEST(MemberFunctionProperty, AStructMemberIsOneWholeGetAndSet)
{
    auto position = own(createMemberFunctionProperty(TOgreName("Position"), "", TOgreName("Gadget"),
                                                     &Gadget::setPosition, &Gadget::getPosition));
    Gadget gadget;
    Property* y = position->getSubProperties()[1];
    EXPECT_EQ(y->getName(), TOgreName("y"));
    y->fromString("5", static_cast<char*>(gadget.getPropertyBase()) + y->getOffset());
    EXPECT_EQ(gadget.gets, 1);
    EXPECT_EQ(gadget.sets, 1);
    EXPECT_EQ(gadget.positionsSet, std::vector<Vector3>{Vector3(1, 5, 3)});

    y->notifyChanged(&gadget);
    EXPECT_EQ(gadget.changed, std::vector<Property*>{position.get()}) << "reported as the struct's change";
}

TEST(MemberFunctionProperty, EulerMembersGoThroughTheQuaternion)
{
    auto rotation = own(createMemberFunctionProperty<EularAnglesProperty>(TOgreName("Rotation"), "", TOgreName(),
                                                                          &Gadget::setRotation, &Gadget::getRotation));
    EXPECT_EQ(rotation->getType(), PT_Vector3);
    Gadget gadget;
    rotation->getSubProperties()[1]->fromString("45", gadget.getPropertyBase());
    EXPECT_TRUE(gadget.rotation.equals(EularAnglesProperty::fromDegrees(Vector3(0, 45, 0)), Radian(1e-3f)));
    EXPECT_EQ(rotation->getSubProperties()[1]->toString(gadget.getPropertyBase()), "45");
}

// A property over the Gadget's accessors, its text set and read back through them.
struct TextCase
{
    const char* label;
    Property* (*make)();
    const char* input;
    const char* printed;
    std::int32_t code;
};

class MemberFunctionText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(MemberFunctionText, GoesThroughTheAccessors)
{
    const TextCase& c = GetParam();
    auto property = own(c.make());
    EXPECT_EQ(property->getType(), c.code);
    Gadget gadget;
    property->fromString(c.input, gadget.getPropertyBase());
    EXPECT_EQ(property->toString(gadget.getPropertyBase()), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MemberFunctionText,
    ::testing::Values(
        TextCase{"enumOverInt",
                 [] { return createMemberFunctionProperty(TOgreName("Shadow"), "", TOgreName(), &Gadget::setShadow,
                                                          &Gadget::getShadow); },
                 "2", "2", PT_Int},
        TextCase{"string",
                 [] { return createMemberFunctionProperty(TOgreName("Label"), "", TOgreName(), &Gadget::setLabel,
                                                          &Gadget::getLabel); },
                 "a b", "a b", PT_String},
        TextCase{"name",
                 [] { return createMemberFunctionProperty(TOgreName("Tag"), "", TOgreName(), &Gadget::setTag,
                                                          &Gadget::getTag); },
                 "Hero7", "Hero7", PT_Name},
        TextCase{"realFromNonConstGetter",
                 [] { return createMemberFunctionProperty(TOgreName("Speed"), "", TOgreName(), &Gadget::setSpeed,
                                                          &Gadget::getSpeed); },
                 "2.5", "2.5", PT_Real},
        TextCase{"radian",
                 [] { return createMemberFunctionProperty(TOgreName("Turn"), "", TOgreName(), &Gadget::setTurn,
                                                          &Gadget::getTurn); },
                 "90", "90", PT_Radian},
        TextCase{"bool",
                 [] { return createMemberFunctionProperty(TOgreName("Active"), "", TOgreName(), &Gadget::setActive,
                                                          &Gadget::isActive); },
                 "yes", "true", PT_Bool},
        TextCase{"colourThreeNumbers",
                 [] { return createMemberFunctionProperty(TOgreName("Tint"), "", TOgreName(), &Gadget::setTint,
                                                          &Gadget::getTint); },
                 "1 0 0", "1 0 0 1", PT_Colour}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

TEST(MemberFunctionProperty, QuaternionMemberZeroIsW)
{
    auto rotation = own(createMemberFunctionProperty<QuaternionProperty>(TOgreName("Rotation"), "", TOgreName(),
                                                                         &Gadget::setRotation, &Gadget::getRotation));
    Gadget gadget;
    rotation->getSubProperties()[0]->fromString("0.5", gadget.getPropertyBase());
    EXPECT_EQ(gadget.rotation.w, 0.5f);
    EXPECT_EQ(gadget.rotation.x, 0.0f);
}

TEST(MemberFunctionProperty, AGetterOnlyPropertyChangesNothing)
{
    auto label = own(createMemberFunctionProperty(TOgreName("Label"), "", TOgreName(), &Gadget::getLabel));
    Gadget gadget, source;
    source.label = "other";
    void* field = gadget.getPropertyBase();
    label->fromString("new", field);
    label->copyValue(source.getPropertyBase(), field);
    void* buffer = label->createValue();
    *static_cast<std::string*>(buffer) = "buffer";
    label->setValue(field, buffer);
    MemorySerialiser stream;
    label->save(source.getPropertyBase(), stream.writer());
    label->load(field, stream.reader());
    label->destroyValue(buffer);
    EXPECT_EQ(gadget.label, "plain");
    EXPECT_EQ(gadget.sets, 0);
    EXPECT_GE(gadget.gets, 2) << "fromString and load still ask the getter";
}

TEST(MemberFunctionProperty, SaveAndLoadAndCopyGoThroughTheAccessors)
{
    auto position = own(createMemberFunctionProperty(TOgreName("Position"), "", TOgreName(), &Gadget::setPosition,
                                                     &Gadget::getPosition));
    Gadget source, destination;
    source.position = Vector3(4, 5, 6);
    MemorySerialiser stream;
    position->save(source.getPropertyBase(), stream.writer());
    EXPECT_EQ(stream.bytes().size(), 12u);
    position->load(destination.getPropertyBase(), stream.reader());
    EXPECT_EQ(destination.position, Vector3(4, 5, 6));

    Gadget third;
    position->copyValue(source.getPropertyBase(), third.getPropertyBase());
    EXPECT_EQ(third.position, Vector3(4, 5, 6));
    EXPECT_EQ(third.sets, 1);

    void* buffer = position->createValue();
    position->getValue(source.getPropertyBase(), buffer);
    EXPECT_EQ(*static_cast<Vector3*>(buffer), Vector3(4, 5, 6));
    *static_cast<Vector3*>(buffer) = Vector3(7, 8, 9);
    position->setValue(third.getPropertyBase(), buffer);
    EXPECT_EQ(third.position, Vector3(7, 8, 9));
    position->destroyValue(buffer);
}

TEST(MemberFunctionProperty, TheFieldAddressIsTheObjectPlusTheOffset)
{
    using Value = ClassPropertyValue<GetClassPolicy<Gadget>, float, float (Gadget::*)(), void (Gadget::*)(float),
                                     GetSetFunctionType<0>>;
    MemberFunctionProperty<RealProperty, float> speed(new Value(&Gadget::setSpeed, &Gadget::getSpeed), 24, 4, 0,
                                                      TOgreName("Speed"), "", TOgreName(), nullptr);
    Gadget gadget;
    speed.fromString("3", static_cast<char*>(gadget.getPropertyBase()) + 24);
    EXPECT_EQ(gadget.speed, 3.0f);
}

TEST(ObjectMemberFunctionProperty, ReadOnlyReferenceIsTransientAndNeverDestroyed)
{
    auto helper = own(createObjectMemberFunctionProperty(TOgreName("Params"), "Shader参数", TOgreName("Gadget"),
                                                         &Gadget::getHelper));
    EXPECT_EQ(helper->getFlags(), Property::PF_OUTPUT | Property::PF_TRANSIENT);
    EXPECT_EQ(helper->getType(), PT_Object);
    auto* reference = dynamic_cast<ObjectProperty*>(helper.get());
    ASSERT_NE(reference, nullptr);

    Gadget gadget;
    EXPECT_EQ(reference->getObject(gadget.getPropertyBase()), nullptr);
    OgreObject other;
    gadget.helper = &other;
    EXPECT_EQ(reference->getObject(gadget.getPropertyBase()), &other);
    helper->fromString("MemberFnTestGadget,x", gadget.getPropertyBase());
    EXPECT_EQ(gadget.helper, &other) << "a read-only reference keeps its object";
}

TEST(ObjectMemberFunctionProperty, SharedReferenceKeepsTheCount)
{
    auto shared = own(createMemberFunctionProperty(TOgreName("Shared"), "", TOgreName(), &Gadget::setShared,
                                                   &Gadget::getShared));
    auto* reference = dynamic_cast<ObjectProperty*>(shared.get());
    ASSERT_NE(reference, nullptr);
    Gadget gadget;
    gadget.shared.assign(new OgreObject(TOgreName("held")));
    EXPECT_EQ(reference->getObject(gadget.getPropertyBase()), gadget.shared.get());
    EXPECT_EQ(gadget.shared.getUseCount(), 1);
    EXPECT_EQ(shared->toString(gadget.getPropertyBase()), "OgreObject");
    EXPECT_EQ(gadget.shared.getUseCount(), 1);
}
} // namespace
