#include "engine/animation/curvenode/AnimationCurveNode.h"
#include "engine/animation/track/Animation.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;

namespace
{
struct CurveNodeFixture : ::testing::Test
{
    CurveNodeFixture()
    {
        AnimationTracks::registerFactories();
        CurveNodes::registerNodes();
    }
    ~CurveNodeFixture() override
    {
        CurveNodes::unregisterNodes();
        AnimationTracks::unregisterFactories();
    }
    PropertySystem system;
};
} // namespace

TEST_F(CurveNodeFixture, FreshNodesRampOverTwoSecondsAndRepeat)
{
    RealCurveNode real;
    struct Case { std::int32_t mode; float time; float expected; };
    for (Case c : {Case{0, 1.0f, 0.5f}, Case{0, 0.0f, 0.0f}, Case{1, 3.0f, 0.5f}, Case{1, 1.0f, 0.5f}})
    {
        real.setInterpolationType(c.mode);
        real.setInTime(c.time);
        real.compute(nullptr);
        EXPECT_FLOAT_EQ(c.expected, real.getOut()) << c.mode << " " << c.time;
    }
    Vector3CurveNode vector;
    vector.setInTime(2.0f);
    vector.compute(nullptr);
    EXPECT_EQ(Vector3(1, 1, 1), vector.getOut());
}

TEST_F(CurveNodeFixture, SavedInputsKeepTypeTimeAndKeys)
{
    RealCurveNode node;
    node.setInterpolationType(2);
    node.setInTime(1.5f);
    *static_cast<SimpleAnimationTrack<Real>*>(node.getTrack())->createKey(1.0f) = 7.0f;
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(256));
    {
        Ext::StreamSerialiser out(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        ASSERT_TRUE(node.saveInputs(out));
    }
    data->seek(0);
    RealCurveNode copy;
    Ext::StreamSerialiser in(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    ASSERT_TRUE(copy.loadInputs(in));
    ASSERT_TRUE(copy.getTrack());
    EXPECT_EQ(3u, copy.getTrack()->getNumKeyFrames());
    copy.compute(nullptr);
    EXPECT_FLOAT_EQ(7.0f, copy.getOut());
}

TEST_F(CurveNodeFixture, PropertySetsChainOutToBothInputs)
{
    PropertySet* set = system.getPropertySet(TOgreName("Vector2CurveNode"));
    ASSERT_TRUE(set);
    Property* out = set->findProperty(TOgreName("Out"));
    ASSERT_TRUE(out);
    EXPECT_EQ(2u, out->getDependencies().size());
    EXPECT_TRUE(out->getFlags() & Property::PF_OUTPUT);
    std::unique_ptr<OgreObject> made(OgreObject::createObject(TOgreName("Vector4CurveNode"), TOgreName("n")));
    EXPECT_TRUE(Vector4CurveNode::castFrom(made.get()));
}

TEST_F(CurveNodeFixture, AStreamWithoutATrackLeavesTheDefault)
{
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(256));
    {
        Ext::StreamSerialiser out(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        const std::int32_t type = 0;
        const float time = 1.0f;
        out.writeData(&type, 4, 1);
        out.writeData(&time, 4, 1);
        Ext::Animation notATrack(TOgreName("x"), 1.0f);
        Stream stream(out);
        notATrack.addToStream(stream, 1);
        stream.saveSharedObjects();
        stream.saveObjects();
    }
    data->seek(0);
    RealCurveNode node;
    Ext::StreamSerialiser in(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    ASSERT_TRUE(node.loadInputs(in));
    EXPECT_EQ(nullptr, node.getTrack());
    node.compute(nullptr);
    EXPECT_EQ(0.0f, node.getOut());
}
