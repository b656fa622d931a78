#include "NodeTestSupport.h"

#include "../EngineTestSupport.h"
#include "engine/core/node/PlugDataConverter.h"
#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/ObjectPtrProperty.h"
#include "engine/core/proptype/StringProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/WideStringProperty.h"

#include <OgreException.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <cstring>

using namespace Ogre;
using namespace NodeTest;

namespace
{
TEST(Plug, DirtyStateRunsDownstreamAndStopsAtDirtyPlugs)
{
    NodePtr first = makeNode("AddNode", "first");
    NodePtr second = makeNode("AddNode", "second");
    Plug* firstOut = plug(first.get(), "out");
    Plug* secondIn = plug(second.get(), "input1");
    Plug* secondOut = plug(second.get(), "out");
    secondIn->setSource(firstOut);
    EXPECT_TRUE(secondIn->isConnectedTo(firstOut));
    plug(first.get(), "input1")->setValue(4.0f);
    plug(second.get(), "input2")->setValue(1.0f);
    EXPECT_FLOAT_EQ(readReal(second.get()), 5.0f);
    EXPECT_EQ(firstOut->getState(), Plug::CLEAN);
    EXPECT_EQ(secondOut->getState(), Plug::CLEAN);

    plug(first.get(), "input2")->setValue(2.0f);
    EXPECT_EQ(firstOut->getState(), Plug::DIRTY);
    EXPECT_EQ(secondIn->getState(), Plug::DIRTY);
    EXPECT_EQ(secondOut->getState(), Plug::DIRTY);
    EXPECT_FLOAT_EQ(readReal(second.get()), 7.0f);

    EXPECT_TRUE(firstOut->isUpstreamOf(secondOut));
    EXPECT_TRUE(ComputeNode::reaches(first.get(), "out", "out", second.get()));
    EXPECT_TRUE(ComputeNode::isConnected(second.get(), "input1", "out", first.get()));
    EXPECT_FALSE(secondOut->isUpstreamOf(firstOut));
}

TEST(Plug, NewSourceReplacesTheOldAndARefusedOneKeepsIt)
{
    NodePtr a = makeNode("AddNode", "a");
    NodePtr b = makeNode("AddNode", "b");
    NodePtr vector = makeNode("VectorLengthNode", "vector");
    NodePtr target = makeNode("AbsNode", "target");
    Plug* in = plug(target.get(), "in");
    in->setSource(plug(a.get(), "out"));
    in->setSource(plug(b.get(), "out"));
    EXPECT_TRUE(plug(a.get(), "out")->getDestinations()->empty());
    ASSERT_EQ(plug(b.get(), "out")->getDestinations()->size(), 1u);

    // A vector source into a real input is refused; the input stays with b and dirty.
    in->setDirty(false);
    EXPECT_FALSE(in->trySetSource(plug(vector.get(), "in")));
    NodePtr construct = makeNode("ConstructVector", "construct");
    in->setSource(plug(construct.get(), "out"));
    EXPECT_TRUE(in->isConnectedTo(plug(b.get(), "out")));
    EXPECT_EQ(in->getState(), Plug::DIRTY);
}

TEST(Plug, ConversionsBetweenTypes)
{
    NodePtr construct = makeNode("ConstructVector", "construct");
    NodePtr length = makeNode("VectorLengthNode", "length");
    NodePtr component = makeNode("GetComponentNode", "component");
    NodePtr remainder = makeNode("RemainderNode", "remainder");
    NodePtr abs = makeNode("AbsNode", "abs");
    PlugDataConverter* converter = PlugDataConverter::getDefault();

    // Vector4 into Vector3: the first 12 bytes.
    Plug* vector4 = plug(construct.get(), "out");
    const Vector4 four(1, 2, 3, 4);
    vector4->getProperty()->copyValue(&four, vector4->getValueAddress());
    Plug* vector3 = plug(length.get(), "in");
    ASSERT_TRUE(converter->canConvert(vector4, vector3));
    converter->convert(vector4, vector3);
    EXPECT_EQ(*static_cast<Vector3*>(vector3->getValueAddress()), Vector3(1, 2, 3));

    // Vector3 into Vector4: zeroed first, then 12 bytes.
    Plug* target4 = plug(component.get(), "in");
    const Vector4 stale(9, 9, 9, 9);
    target4->getProperty()->copyValue(&stale, target4->getValueAddress());
    converter->convert(vector3, target4);
    EXPECT_EQ(*static_cast<Vector4*>(target4->getValueAddress()), Vector4(1, 2, 3, 0));

    // A Vector3 into a Real input is refused, but a direct convert takes x.
    Plug* real = plug(abs.get(), "in");
    EXPECT_FALSE(converter->canConvert(vector3, real));
    converter->convert(vector3, real);
    EXPECT_FLOAT_EQ(real->getValueAsReal(), 1.0f);

    // An Int output into a Real input goes through the text.
    Plug* integer = plug(remainder.get(), "dividend");
    integer->setValue(-12);
    EXPECT_TRUE(converter->canConvert(integer, real));
    converter->convert(integer, real);
    EXPECT_FLOAT_EQ(real->getValueAsReal(), -12.0f);
}

// A type code alone never lets raw bytes of one C++ type into a field of another.
TEST(Plug, EqualTypeCodesOfDifferentValueTypesAreNotConnected)
{
    const TOgreName none;
    StringProperty narrow(0, sizeof(std::string), 0, TOgreName("narrow"), "", none);
    WideStringProperty wide(0, sizeof(std::u16string), 0, TOgreName("wide"), "", none);
    ObjectProperty raw(0, sizeof(OgreObject*), 0, TOgreName("raw"), "", none);
    ObjectPtrProperty shared(0, sizeof(OgreObjectPtr), 0, TOgreName("shared"), "", none);
    Vector3Property position(0, sizeof(Vector3), 0, TOgreName("position"), "", none);
    EularAnglesProperty rotation(0, sizeof(Quaternion), 0, TOgreName("rotation"), "", none);
    StringProperty otherNarrow(0, sizeof(std::string), 0, TOgreName("otherNarrow"), "", none);

    std::string narrowValue = "text";
    std::string otherNarrowValue;
    std::u16string wideValue = u"wide";
    OgreObject* rawValue = nullptr;
    OgreObjectPtr sharedValue;
    Vector3 positionValue(1, 2, 3);
    Quaternion rotationValue = Quaternion::IDENTITY;
    struct Pair
    {
        Property* a;
        void* aValue;
        Property* b;
        void* bValue;
    } refused[] = {
        {&narrow, &narrowValue, &wide, &wideValue},
        {&raw, &rawValue, &shared, &sharedValue},
        {&position, &positionValue, &rotation, &rotationValue},
    };
    EngineTest::CapturedEngineLog log;
    for (const Pair& pair : refused)
    {
        for (bool forward : {true, false})
        {
            Plug a(nullptr, forward ? pair.a : pair.b, forward ? pair.aValue : pair.bValue);
            Plug b(nullptr, forward ? pair.b : pair.a, forward ? pair.bValue : pair.aValue);
            EXPECT_FALSE(PlugDataConverter::getDefault()->canConvert(&a, &b)) << pair.a->getName().toString();
            EXPECT_FALSE(b.trySetSource(&a));
            PlugDataConverter::getDefault()->convert(&a, &b); // a direct call copies nothing either
        }
    }
    EXPECT_EQ(narrowValue, "text");
    EXPECT_TRUE(wideValue == u"wide");
    EXPECT_EQ(rawValue, nullptr);
    EXPECT_TRUE(sharedValue.isNull());
    EXPECT_EQ(positionValue, Vector3(1, 2, 3));
    EXPECT_EQ(rotationValue, Quaternion::IDENTITY);
    int lines = 0;
    for (const EngineTest::LoggedLine& line : log.lines())
        lines += line.text.find("share a type code but not a value type") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 12);

    // The same value type still copies.
    Plug from(nullptr, &narrow, &narrowValue);
    Plug to(nullptr, &otherNarrow, &otherNarrowValue);
    ASSERT_TRUE(to.trySetSource(&from));
    to.update();
    EXPECT_EQ(otherNarrowValue, "text");
}

TEST(Plug, NumbersAreStoredAsThePropertyTypeTakesThem)
{
    NodePtr remainder = makeNode("RemainderNode", "remainder");
    NodePtr abs = makeNode("AbsNode", "abs");
    Plug* integer = plug(remainder.get(), "dividend");
    integer->setValue(-7.9f);
    EXPECT_EQ(integer->getValueAsInt(), -7);
    Plug* real = plug(abs.get(), "in");
    real->setValue(std::int32_t(5));
    EXPECT_FLOAT_EQ(real->getValueAsReal(), 5.0f);
    real->setValue(Vector3(1, 2, 3)); // not a Vector3 property: nothing written
    EXPECT_FLOAT_EQ(real->getValueAsReal(), 5.0f);
    EXPECT_EQ(real->getState(), Plug::DIRTY);
}

TEST(Plug, LoopStaysDirtyAndWalksEnd)
{
    NodePtr a = makeNode("AddNode", "a");
    NodePtr b = makeNode("AddNode", "b");
    plug(a.get(), "input1")->setSource(plug(b.get(), "out"));
    plug(b.get(), "input1")->setSource(plug(a.get(), "out"));
    plug(a.get(), "input2")->setValue(1.0f);

    Plug* out = plug(a.get(), "out");
    EXPECT_TRUE(out->update());
    EXPECT_EQ(out->getState(), Plug::DIRTY);
    EXPECT_EQ(plug(b.get(), "out")->getState(), Plug::DIRTY);
    EXPECT_TRUE(out->update()); // recomputed again, still ends

    // Searches through the loop end too.
    NodePtr elsewhere = makeNode("AddNode", "elsewhere");
    EXPECT_FALSE(out->isUpstreamOf(plug(elsewhere.get(), "out")));
    EXPECT_FALSE(plug(a.get(), "input2")->isUpstreamOf(plug(elsewhere.get(), "input1")));
    EXPECT_TRUE(out->isUpstreamOf(plug(a.get(), "input1")));
}

TEST(Plug, DeletingANodeDisconnectsItsPlugs)
{
    NodePtr source = makeNode("AddNode", "source");
    NodePtr target = makeNode("AbsNode", "target");
    Plug* in = plug(target.get(), "in");
    in->setSource(plug(source.get(), "out"));
    source.reset();
    EXPECT_EQ(in->getSource(), nullptr);
    EXPECT_FALSE(in->update());

    NodePtr again = makeNode("AddNode", "again");
    in->setSource(plug(again.get(), "out"));
    target.reset();
    EXPECT_TRUE(plug(again.get(), "out")->getDestinations()->empty());
}

TEST(Plug, UnknownPathIsRefused)
{
    NodePtr node = makeNode("AddNode");
    try
    {
        Plug wrong("noSuchProperty", node.get());
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "can't find property, wrong property path. ");
        EXPECT_EQ(e.getSource(), "Plug::Plug");
    }
    EXPECT_FALSE(ComputeNode::isConnected(node.get(), "noSuchProperty", "out", node.get()));
}

TEST(Plug, RemovedPlugLeavesNoDependency)
{
    NodePtr node = makeNode("AddNode");
    Plug* out = plug(node.get(), "out");
    ASSERT_EQ(out->getDependencies().size(), 2u);
    node->removePlug(plug(node.get(), "input1"));
    EXPECT_EQ(out->getDependencies().size(), 1u);
    EXPECT_EQ(node->getOutputPlugCount(), 1u);
}
} // namespace
