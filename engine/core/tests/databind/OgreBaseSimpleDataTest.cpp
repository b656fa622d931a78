#include "../node/NodeTestSupport.h"

#include "engine/core/databind/OgreBaseSimpleData.h"
#include "engine/core/databind/SimpleDataComputer.h"

#include <gmock/gmock.h>

#include <string>

using namespace Ogre;
using namespace Ogre::DataBinding;
using namespace NodeTest;
using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;

namespace
{
class MockComputer : public SimpleDataComputer
{
public:
    MockComputer()
    {
        ON_CALL(*this, canConvert(_, _)).WillByDefault(Invoke([](const Plug* s, const Plug* t) {
            return PlugDataConverter::getDefault()->canConvert(s, t);
        }));
        ON_CALL(*this, convert(_, _)).WillByDefault(Invoke([](const Plug* s, Plug* t) {
            PlugDataConverter::getDefault()->convert(s, t);
        }));
    }
    MOCK_METHOD(bool, canConvert, (const Plug*, const Plug*), (override));
    MOCK_METHOD(void, convert, (const Plug*, Plug*), (override));
    MOCK_METHOD(void, compute, (Plug*), (override));
};

TEST(OgreBaseSimpleData, Defaults)
{
    IntData integer;
    EXPECT_EQ(integer.getValue(), 0);
    ColourValueData colour;
    EXPECT_EQ(colour.getValue(), ColourValue(1, 1, 1, 1));
    QuaternionData rotation;
    EXPECT_EQ(rotation.getValue(), Quaternion(1, 0, 0, 0));
    Vector4Data vector;
    EXPECT_EQ(vector.getValue(), Vector4::ZERO);
    StringData text;
    EXPECT_EQ(text.getValue(), "");
    EXPECT_EQ(integer.getClassInfo()->getName(), TOgreName("IntData"));
    EXPECT_EQ(integer.getClassInfo()->getParent(), SimpleDataBase::getStaticClassInfo());
    EXPECT_EQ(integer.getName().c_str(), std::string("ComputeNode"));
}

TEST(OgreBaseSimpleData, UnboundValueMakesNoPlug)
{
    RealData value;
    value.setValue(0.1f);
    EXPECT_TRUE(value.getPlugs().empty());
    EXPECT_TRUE(value == 0.1f);
    EXPECT_FALSE(value == 0.1000001f);
    StringData a;
    StringData b;
    a = std::string("ab");
    b = std::string("abc");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(value.getPlugs().empty());
}

TEST(OgreBaseSimpleData, BoundValueFollowsItsSource)
{
    IntData a;
    IntData b;
    b.bind(&a);
    a.setValue(42);
    EXPECT_EQ(b.getValue(), 42);
    // A value written on a bound value is replaced by the source's at the next read.
    b.setValue(7);
    EXPECT_EQ(b.getValue(), 42);

    // Another type converts through the default conversions.
    RealData real;
    real.bind(&a);
    a = 5;
    EXPECT_FLOAT_EQ(real.getValue(), 5.0f);
}

TEST(OgreBaseSimpleData, RebindingAndRefusedBindings)
{
    RealData a;
    RealData c;
    RealData b;
    b.bind(&a);
    b.bind(&c);
    a.setValue(1.0f);
    c.setValue(2.0f);
    EXPECT_FLOAT_EQ(b.getValue(), 2.0f);
    EXPECT_TRUE(a.getOutPlug()->getDestinations()->empty());

    // A quaternion cannot flow into a real: the earlier source stays.
    QuaternionData rotation;
    Plug* out = b.bind(&rotation);
    EXPECT_EQ(out, b.getOutPlug());
    EXPECT_TRUE(b.getInPlug()->isConnectedTo(c.getOutPlug()));
    c.setValue(3.0f);
    EXPECT_FLOAT_EQ(b.getValue(), 3.0f);
}

TEST(OgreBaseSimpleData, ComputerConvertsAndIsToldOfEveryComputation)
{
    NiceMock<MockComputer> computer;
    Vector3Data source;
    Vector4Data bound;
    bound.setComputer(&computer);
    EXPECT_CALL(computer, canConvert(_, _)).Times(1);
    bound.bind(&source); // makes the input plug first, so the computer converts
    EXPECT_EQ(bound.getInPlug()->getConverter(), &computer);
    EXPECT_CALL(computer, convert(_, _)).Times(2);
    EXPECT_CALL(computer, compute(bound.getOutPlug())).Times(2);
    source.setValue(Vector3(1, 2, 3));
    EXPECT_EQ(bound.getValue(), Vector4(1, 2, 3, 0));
    EXPECT_EQ(bound.getValue(), Vector4(1, 2, 3, 0)); // clean: nothing computed
    source.setValue(Vector3(4, 5, 6));
    EXPECT_EQ(bound.getValue(), Vector4(4, 5, 6, 0));
}

TEST(OgreBaseSimpleData, AssignmentPullsTheOtherValueFirst)
{
    IntData source;
    IntData middle;
    IntData copy;
    middle.bind(&source);
    source.setValue(9);
    copy = middle;
    EXPECT_EQ(copy.getValue(), 9);
    EXPECT_TRUE(copy == middle);
}

TEST(OgreBaseSimpleData, FactoryMadeValueHasItsNameAndDefault)
{
    NodePtr node = makeNode("ColourValueData", "tint");
    auto* colour = static_cast<ColourValueData*>(node.get());
    ASSERT_NE(ColourValueData::castFrom(node.get()), nullptr);
    EXPECT_EQ(colour->getName(), TOgreName("tint"));
    EXPECT_EQ(colour->getValue(), ColourValue(1, 1, 1, 1));
    PropertySet* set = ColourValueData::getStaticPropertySet();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->size(), 2u);
    EXPECT_EQ(set->getProperty(0), colour->getInProperty());
    EXPECT_EQ(set->getProperty(1), colour->getOutProperty());
    EXPECT_EQ(set->getProperty(2), nullptr);
    EXPECT_EQ(set->getBaseClassName(), TOgreName("SimpleDataBase"));
}

TEST(OgreBaseSimpleData, ByteAndBoolValuesTakeNumbersAsTheirTypeDoes)
{
    CharData byte;
    byte.getInPlug()->setValue(300.7f);
    EXPECT_EQ(static_cast<unsigned char>(byte.getValue()), 44);
    BoolData flag;
    flag.setValue(true);
    flag.getInPlug()->setValue(-0.0f);
    EXPECT_FALSE(flag.getValue());
}
} // namespace
