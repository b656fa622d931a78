#include "NodeTestSupport.h"

#include <climits>
#include <string>
#include <vector>

using namespace Ogre;
using namespace NodeTest;

namespace
{
TEST(NodeKinds, AddComputesOnceUntilAnInputChanges)
{
    NodePtr add = makeNode("AddNode");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getName(), TOgreName("node"));
    EXPECT_FLOAT_EQ(readReal(add.get()), 0.0f);

    plug(add.get(), "input1")->setValue(2.0f);
    plug(add.get(), "input2")->setValue(3.0f);
    Plug* out = plug(add.get(), "out");
    EXPECT_EQ(out->getState(), Plug::DIRTY);
    EXPECT_FALSE(out->update());
    EXPECT_FLOAT_EQ(out->getValueAsReal(), 5.0f);
    EXPECT_EQ(out->getState(), Plug::CLEAN);

    // Nothing changed: a second read does not compute (the planted value survives).
    const float planted = 99.0f;
    out->getProperty()->copyValue(&planted, out->getValueAddress());
    EXPECT_FALSE(out->update());
    EXPECT_FLOAT_EQ(out->getValueAsReal(), 99.0f);

    plug(add.get(), "input2")->setValue(4.0f);
    EXPECT_FLOAT_EQ(readReal(add.get()), 6.0f);
}

TEST(NodeKinds, ArithmeticTable)
{
    struct Case
    {
        const char* kind;
        std::vector<std::pair<const char*, std::string>> inputs;
        std::string out;
    };
    const Case cases[] = {
        {"MultiplyNode", {{"input1", "2.5"}, {"input2", "-4"}}, "-10"},
        {"RemainderNode", {{"dividend", "7"}, {"divisor", "-3"}}, "1"},
        {"RemainderNode", {{"dividend", "-7"}, {"divisor", "3"}}, "-1"},
        {"RemainderNode", {{"dividend", std::to_string(INT_MIN)}, {"divisor", "-1"}}, "0"},
        {"RemainderNode", {{"dividend", "5"}, {"divisor", "0"}}, "0"},
        {"AbsNode", {{"in", "-3.5"}}, "3.5"},
        {"SinNode", {{"inRadian", "0"}}, "0"},
        {"SinNode", {{"inRadian", "1.5707964"}, {"Factor", "2"}, {"Offset", "1"}}, "3"},
        {"GetComponentNode", {{"in", "1 2 3 4"}, {"idx", "2"}}, "3"},
        {"GetComponentNode", {{"in", "1 2 3 4"}, {"idx", "4"}}, "0"},
        {"ConstructVector", {{"in1", "1"}, {"in2", "2"}, {"in3", "3"}, {"in4", "4"}}, "1 2 3 4"},
        {"VectorAddNode", {{"input1", "1 2 3 4"}, {"input2", "1 1 1 1"}}, "2 3 4 5"},
        {"VectorMultiplyNode", {{"input1", "1 2 3 4"}, {"input2", "2"}}, "2 4 6 8"},
        {"VectorLengthNode", {{"in", "3 4 0"}}, "5"},
        {"DotProductNode", {{"input1", "1 2 3 4"}, {"input2", "1 1 1 2"}}, "14"},
        {"ReverseVectorNode", {{"in", "1 -2 3 0.5"}}, "-1 2 -3 -0.5"},
    };
    for (const Case& c : cases)
    {
        NodePtr node = makeNode(c.kind);
        ASSERT_NE(node, nullptr) << c.kind;
        for (const auto& input : c.inputs)
            plug(node.get(), input.first)->setValue(input.second);
        EXPECT_EQ(read(node.get()), c.out) << c.kind << " " << c.inputs[0].second;
    }
}

TEST(NodeKinds, SwitchLimitsAndKeepsItsIndex)
{
    NodePtr node = makeNode("SwitchNode");
    for (int i = 1; i <= 8; ++i)
        plug(node.get(), ("input" + std::to_string(i)).c_str())->setValue(float(i * 10));
    struct Case
    {
        int index;
        float out;
        int kept;
    } cases[] = {{9, 80.0f, 7}, {-2, 10.0f, 0}, {3, 40.0f, 3}};
    for (const Case& c : cases)
    {
        plug(node.get(), "index")->setValue(c.index);
        EXPECT_FLOAT_EQ(readReal(node.get()), c.out) << c.index;
        EXPECT_EQ(plug(node.get(), "index")->getValueAsInt(), c.kept) << c.index;
    }
}

TEST(NodeKinds, ClampShiftsLimitsAndScales)
{
    NodePtr node = makeNode("ClampNode");
    plug(node.get(), "InRangeLow")->setValue(2.0f);
    plug(node.get(), "InRangeHigh")->setValue(6.0f);
    plug(node.get(), "OutRangeLow")->setValue(10.0f);
    plug(node.get(), "OutRangeHigh")->setValue(20.0f);
    const std::pair<float, float> cases[] = {{5.0f, 7.5f}, {9.0f, 15.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases)
    {
        plug(node.get(), "Input")->setValue(c.first);
        EXPECT_FLOAT_EQ(readReal(node.get()), c.second) << c.first;
    }
    plug(node.get(), "InRangeHigh")->setValue(2.0f); // empty input range
    EXPECT_FLOAT_EQ(readReal(node.get()), 0.0f);
}

TEST(NodeKinds, RelaySwitchTypes)
{
    NodePtr membrane = makeNode("RelayNode");
    EXPECT_EQ(plug(membrane.get(), "SwitchType")->getValueAsString(), "薄膜开关");
    std::string outs;
    for (int on : {0, 1, 1, 0, 1})
    {
        plug(membrane.get(), "OnButton")->setValue(on);
        outs += read(membrane.get());
    }
    EXPECT_EQ(outs, "01110");

    NodePtr toggle = makeNode("RelayNode");
    plug(toggle.get(), "SwitchType")->setValue(1);
    plug(toggle.get(), "OnButton")->setValue(1);
    EXPECT_EQ(read(toggle.get()), "0"); // the default OffButton 1 wins
    plug(toggle.get(), "OffButton")->setValue(0);
    EXPECT_EQ(read(toggle.get()), "1");
}

TEST(NodeKinds, InterpolationGlidesAndSnaps)
{
    NodePtr node = makeNode("InterpolationNode");
    plug(node.get(), "speed")->setValue(0.5f);
    EXPECT_FLOAT_EQ(readReal(node.get()), 0.0f); // the first update copies in
    plug(node.get(), "in")->setValue(1.0f);
    EXPECT_FLOAT_EQ(readReal(node.get()), 0.5f);
    EXPECT_EQ(plug(node.get(), "out")->getState(), Plug::DIRTY);
    EXPECT_FLOAT_EQ(readReal(node.get()), 0.75f);
    EXPECT_FLOAT_EQ(readReal(node.get()), 0.875f);
    int updates = 0;
    while (plug(node.get(), "out")->getState() == Plug::DIRTY && updates < 100)
    {
        readReal(node.get());
        ++updates;
    }
    EXPECT_LT(updates, 30);
    EXPECT_EQ(readReal(node.get()), 1.0f);

    plug(node.get(), "speed")->setValue(3.0f); // limited to 1: one step
    plug(node.get(), "in")->setValue(-2.0f);
    EXPECT_FLOAT_EQ(readReal(node.get()), -2.0f);
}

TEST(NodeKinds, InterpolationVectorSnapsWithinTolerance)
{
    NodePtr node = makeNode("InterpolationVectorNode");
    plug(node.get(), "speed")->setValue(0.5f);
    read(node.get());
    plug(node.get(), "in")->setValue(std::string("1 0 0 0.001"));
    EXPECT_EQ(read(node.get()), "0.5 0 0 0.0005");
    plug(node.get(), "in")->setValue(std::string("0.5005 0 0 0.0005"));
    EXPECT_EQ(read(node.get()), "0.5005 0 0 0.0005"); // every component within 0.001
}

TEST(NodeKinds, DelayOpensAWindowAfterTheRisingEdge)
{
    ManualClock clock;
    NodePtr node = makeNode("DelayNode");
    plug(node.get(), "delay")->setValue(1.0f);
    plug(node.get(), "extend")->setValue(2.0f);
    Plug* input = plug(node.get(), "input");
    Plug* out = plug(node.get(), "out");

    clock.setSeconds(10.0);
    input->setValue(1);
    EXPECT_EQ(read(node.get()), "0");
    clock.setSeconds(10.5);
    input->setValue(0);
    EXPECT_EQ(read(node.get()), "0");
    const std::pair<double, const char*> later[] = {{11.0, "1"}, {12.0, "1"}, {13.0, "1"}, {13.5, "0"}, {14.0, "0"}};
    for (const auto& step : later)
    {
        clock.setSeconds(step.first);
        out->setDirty(true); // a timer upstream would do this
        EXPECT_EQ(read(node.get()), step.second) << step.first;
    }
}

TEST(NodeKinds, DelayWindowMovesOnWhileTheInputIsHeldAndFollowsWithoutDelay)
{
    ManualClock clock;
    NodePtr node = makeNode("DelayNode");
    plug(node.get(), "delay")->setValue(1.0f);
    plug(node.get(), "extend")->setValue(2.0f);
    Plug* out = plug(node.get(), "out");
    clock.setSeconds(10.0);
    plug(node.get(), "input")->setValue(1); // window 11..13
    read(node.get());
    clock.setSeconds(12.5); // held: the end moves on by 2.5 to 15.5
    out->setDirty(true);
    EXPECT_EQ(read(node.get()), "1");
    clock.setSeconds(15.0);
    out->setDirty(true);
    EXPECT_EQ(read(node.get()), "1");

    NodePtr direct = makeNode("DelayNode");
    plug(direct.get(), "input")->setValue(7);
    EXPECT_EQ(read(direct.get()), "7");
}

TEST(NodeKinds, TimerIsNeverClean)
{
    ManualClock clock;
    clock.setSeconds(2.5);
    NodePtr timer = makeNode("TimerNode");
    EXPECT_FLOAT_EQ(readReal(timer.get()), 2.5f);
    EXPECT_EQ(plug(timer.get(), "out")->getState(), Plug::DIRTY);
    clock.setSeconds(3.0);
    EXPECT_FLOAT_EQ(readReal(timer.get()), 3.0f);
}

TEST(NodeKinds, EveryKindIsRegisteredWithItsSet)
{
    const char* kinds[] = {"AddNode", "MultiplyNode", "TimerNode", "RemainderNode", "ClampNode",
                           "SwitchNode", "DelayNode", "InterpolationNode", "AbsNode", "GetComponentNode",
                           "ConstructVector", "SinNode", "RelayNode", "VectorAddNode", "VectorMultiplyNode",
                           "VectorLengthNode", "DotProductNode", "ReverseVectorNode", "InterpolationVectorNode"};
    for (const char* kind : kinds)
    {
        NodePtr node = makeNode(kind, "named");
        ASSERT_NE(node, nullptr) << kind;
        EXPECT_EQ(node->getClassInfo()->getName(), TOgreName(kind));
        EXPECT_TRUE(node->isKindOf(ComputeNode::getStaticClassInfo()));
        Property* out = property(node.get(), "out");
        ASSERT_NE(out, nullptr) << kind;
        EXPECT_EQ(node->getPropertySet()->getProperty(0), out) << kind; // outputs first
        EXPECT_EQ(out->getDependencies().size(), node->getPropertySet()->size() - 1) << kind;
    }
}
} // namespace
