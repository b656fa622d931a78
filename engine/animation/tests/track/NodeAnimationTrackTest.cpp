#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <OgreBone.h>
#include <OgreException.h>
#include <OgreKeyFrame.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;

namespace
{
struct NodeTrackFixture : ::testing::Test
{
    NodeTrackFixture() { AnimationTracks::registerFactories(); }
    ~NodeTrackFixture() override { AnimationTracks::unregisterFactories(); }

    // Keys at 0 and 2: (0, 0, 0) unturned, then (10, 0, 0) a quarter turn about Y.
    Ext::NodeAnimationTrack* twoKeys()
    {
        Ext::NodeAnimationTrack* track = animation.createNodeTrack(1);
        track->createNodeKeyFrame(0.0f);
        TransformKeyFrame* end = track->createNodeKeyFrame(2.0f);
        end->setTranslate(Vector3(10, 0, 0));
        end->setRotation(Quaternion(Degree(90), Vector3::UNIT_Y));
        return track;
    }

    Ext::Animation animation{TOgreName("walk"), 2.0f};
};

void expectNear(const Vector3& expected, const Vector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

void expectNear(const Quaternion& expected, const Quaternion& actual)
{
    EXPECT_NEAR(1.0f, std::fabs(expected.Dot(actual)), 1e-4f) << expected << " " << actual;
}

// Bytes of a node track written by hand: header, "TRAC" with the key times, then the
// value chunk as the caller writes it.
struct StoredTrack
{
    Ext::DataStreamPtr data{new DynamicMemoryDataStream(256)};
    std::unique_ptr<Ext::StreamSerialiser> out{
        new Ext::StreamSerialiser(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false)};

    explicit StoredTrack(const std::vector<float>& times)
    {
        const std::uint32_t key = 0;
        out->writeData(&key, 4, 1);
        out->writeName(TOgreName());
        out->writeChunkBegin(ChunkId::TRAC, 2);
        const std::uint16_t handle = 0;
        const bool own = false, loop = true;
        const std::uint32_t mode = 0, count = std::uint32_t(times.size());
        out->writeData(&handle, 2, 1);
        out->write(&own);
        out->writeData(&mode, 4, 1);
        out->write(&loop);
        out->writeData(&count, 4, 1);
        for (float t : times)
            out->writeData(&t, 4, 1);
        out->writeChunkEnd(ChunkId::TRAC);
    }
    bool load(Ext::NodeAnimationTrack& track)
    {
        out.reset();
        data->seek(0);
        Ext::StreamSerialiser in(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(in);
        try
        {
            return track.load(stream, new Linker(&track));
        }
        catch (const Ogre::Exception&)
        {
            return false;
        }
    }
};
} // namespace

TEST_F(NodeTrackFixture, EvaluatesInEachMode)
{
    Ext::NodeAnimationTrack* track = twoKeys();
    TransformKeyFrame out(nullptr, 0.0f);
    ASSERT_TRUE(track->getInterpolatedKeyFrame(Ext::TrackTimeIndex(1.0f), out));
    expectNear(Vector3(5, 0, 0), out.getTranslate());
    expectNear(Quaternion(Degree(45), Vector3::UNIT_Y), out.getRotation());
    expectNear(Vector3::UNIT_SCALE, out.getScale());

    track->setInterpolationMode(Ext::TIM_DISCRETE, true);
    track->getInterpolatedKeyFrame(Ext::TrackTimeIndex(1.5f), out);
    expectNear(Vector3::ZERO, out.getTranslate());

    track->setInterpolationMode(Ext::TIM_CURVE, true);
    track->getInterpolatedKeyFrame(Ext::TrackTimeIndex(2.0f), out);
    expectNear(Vector3(10, 0, 0), out.getTranslate());

    Ext::NodeAnimationTrack empty;
    EXPECT_FALSE(empty.getInterpolatedKeyFrame(Ext::TrackTimeIndex(0.0f), out));
}

TEST_F(NodeTrackFixture, WeightBlendsTheRotationFromIdentity)
{
    Ext::NodeAnimationTrack* track = twoKeys();
    for (std::uint32_t mode : {Ext::TIM_LINEAR, Ext::TIM_DISCRETE})
    {
        track->setInterpolationMode(mode, true);
        Bone bone("bone", 0, nullptr);
        track->applyToNode(&bone, Ext::TrackTimeIndex(2.0f), 0.5f);
        expectNear(Vector3(5, 0, 0), bone.getPosition());
        expectNear(Quaternion(Degree(45), Vector3::UNIT_Y), bone.getOrientation());
        EXPECT_NEAR(1.0f, bone.getOrientation().Norm(), 1e-5f);
    }
}

TEST_F(NodeTrackFixture, DiscreteRotationHoldsTheEarlierKeyWhileTranslationMoves)
{
    Ext::NodeAnimationTrack* track = twoKeys();
    animation.setRotationInterpolationMode(2);
    struct Case
    {
        float time;
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {0.0f, Vector3::ZERO, Quaternion::IDENTITY},
        {1.0f, Vector3(5, 0, 0), Quaternion::IDENTITY},
        {1.99f, Vector3(9.95f, 0, 0), Quaternion::IDENTITY},
        {2.0f, Vector3(10, 0, 0), Quaternion(Degree(90), Vector3::UNIT_Y)},
    };
    for (const Case& c : cases)
    {
        TransformKeyFrame out(nullptr, 0.0f);
        ASSERT_TRUE(track->getInterpolatedKeyFrame(Ext::TrackTimeIndex(c.time), out));
        expectNear(c.position, out.getTranslate());
        expectNear(c.rotation, out.getRotation());
        Bone bone("bone", 0, nullptr);
        track->applyToNode(&bone, Ext::TrackTimeIndex(c.time));
        expectNear(c.position, bone.getPosition());
        expectNear(c.rotation, bone.getOrientation());
    }
    // A half weight still blends the held rotation from identity.
    Bone bone("bone", 0, nullptr);
    track->applyToNode(&bone, Ext::TrackTimeIndex(2.0f), 0.5f);
    expectNear(Vector3(5, 0, 0), bone.getPosition());
    expectNear(Quaternion(Degree(45), Vector3::UNIT_Y), bone.getOrientation());
}

TEST_F(NodeTrackFixture, MovedKeysKeepTheirValues)
{
    Ext::NodeAnimationTrack* track = twoKeys();
    track->createNodeKeyFrame(3.0f)->setTranslate(Vector3(0, 7, 0));
    track->setKeyTime(1, 2.5f);
    EXPECT_EQ(2.5f, track->getKeyTime(1));
    EXPECT_EQ(Vector3(10, 0, 0), track->getNodeKeyFrame(1)->getTranslate());
    EXPECT_EQ(2.5f, track->getNodeKeyFrame(1)->getTime());
    // Past a neighbour: nothing changes.
    track->setKeyTime(1, 3.5f);
    EXPECT_EQ(2.5f, track->getKeyTime(1));
    EXPECT_EQ(Vector3(0, 7, 0), track->getNodeKeyFrame(2)->getTranslate());
    track->removeKeyFrame(0);
    EXPECT_EQ(Vector3(10, 0, 0), track->getNodeKeyFrame(0)->getTranslate());
    EXPECT_EQ(nullptr, track->getNodeKeyFrame(2));
}

TEST_F(NodeTrackFixture, StoredFormKeepsOnlyThePartsThatDiffer)
{
    Ext::NodeAnimationTrack source;
    source.createNodeKeyFrame(0.0f)->setTranslate(Vector3(1, 2, 3));
    source.createNodeKeyFrame(1.0f);
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(256));
    {
        Ext::StreamSerialiser writer(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(writer);
        ASSERT_TRUE(source.save(stream));
    }
    data->seek(0);
    Ext::StreamSerialiser reader(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream stream(reader);
    Ext::NodeAnimationTrack copy;
    ASSERT_TRUE(copy.load(stream, new Linker(&copy)));
    ASSERT_EQ(2, copy.getNumKeyFrames());
    EXPECT_EQ(Vector3(1, 2, 3), copy.getNodeKeyFrame(0)->getTranslate());
    EXPECT_EQ(Quaternion::IDENTITY, copy.getNodeKeyFrame(0)->getRotation());
    EXPECT_EQ(Vector3::UNIT_SCALE, copy.getNodeKeyFrame(1)->getScale());
    EXPECT_EQ(1.0f, copy.getNodeKeyFrame(1)->getTime());
}

TEST_F(NodeTrackFixture, ReadsFirstFormAndRefusesDamagedValues)
{
    {
        StoredTrack stored({0.5f});
        stored.out->writeChunkBegin(ChunkId::TNOD, 1);
        const bool shortest = true;
        const std::uint32_t count = 1;
        stored.out->write(&shortest);
        stored.out->writeData(&count, 4, 1);
        const float record[10] = {1, 2, 3, 2, 2, 2, 0, 0, 1, 0};
        stored.out->writeData(record, 4, 10);
        stored.out->writeChunkEnd(ChunkId::TNOD);
        Ext::NodeAnimationTrack track;
        ASSERT_TRUE(stored.load(track));
        EXPECT_EQ(Vector3(1, 2, 3), track.getNodeKeyFrame(0)->getTranslate());
        EXPECT_EQ(Vector3(2, 2, 2), track.getNodeKeyFrame(0)->getScale());
        EXPECT_EQ(Quaternion(0, 0, 1, 0), track.getNodeKeyFrame(0)->getRotation());
    }
    struct Case
    {
        const char* what;
        std::vector<float> times;
        std::uint32_t count;
        std::uint8_t flags;
        int floats;
        bool chunk;
    };
    const Case refused[] = {
        {"no value chunk", {0.5f}, 1, 1, 3, false},
        {"key times out of order", {0.5f, 0.25f}, 2, 1, 6, true},
        {"fewer values than key times", {0.5f}, 0, 1, 0, true},
        {"more values than key times", {0.5f}, 2, 1, 6, true},
        {"values past the chunk", {0.5f}, 1, 7, 3, true},
    };
    for (const Case& c : refused)
    {
        StoredTrack stored(c.times);
        if (c.chunk)
        {
            stored.out->writeChunkBegin(ChunkId::TNOD, 2);
            const bool shortest = true;
            stored.out->write(&shortest);
            stored.out->writeData(&c.count, 4, 1);
            stored.out->writeData(&c.flags, 1, 1);
            for (int i = 0; i < c.floats; ++i)
            {
                const float v = 1.0f;
                stored.out->writeData(&v, 4, 1);
            }
            stored.out->writeChunkEnd(ChunkId::TNOD);
        }
        Ext::NodeAnimationTrack track;
        EXPECT_FALSE(stored.load(track)) << c.what;
    }
}

TEST_F(NodeTrackFixture, AnimationStreamsItsTracksByReference)
{
    twoKeys();
    animation.createNodeTrack(4)->createNodeKeyFrame(1.0f)->setScale(Vector3(2, 2, 2));
    animation.setInterpolationMode(Ext::TIM_CURVE);
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream writer(data);
        animation.addToStream(writer, 1);
        ASSERT_TRUE(writer.save());
    }
    data->seek(0);
    Stream reader(data);
    ASSERT_TRUE(reader.loadAll());
    std::unique_ptr<Ext::Animation> copy(Ext::Animation::castFrom(reader.getRootObject()));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(2.0f, copy->getLength());
    EXPECT_EQ(std::uint32_t(Ext::TIM_CURVE), copy->getInterpolationMode());
    ASSERT_EQ(2u, copy->getTracks().size());
    auto* moved = dynamic_cast<Ext::NodeAnimationTrack*>(copy->getTrack(1));
    auto* scaled = dynamic_cast<Ext::NodeAnimationTrack*>(copy->getTrack(4));
    ASSERT_TRUE(moved && scaled);
    EXPECT_EQ(copy.get(), moved->getParent());
    EXPECT_EQ(Vector3(10, 0, 0), moved->getNodeKeyFrame(1)->getTranslate());
    EXPECT_EQ(Vector3(2, 2, 2), scaled->getNodeKeyFrame(0)->getScale());
}

TEST_F(NodeTrackFixture, TracksAreMadeByClassName)
{
    Bone bone("bone", 0, nullptr);
    Ext::NodeAnimationTrack* track = animation.createNodeTrack(2, &bone);
    EXPECT_EQ(&bone, track->getAssociatedNode());
    EXPECT_EQ("NodeAnimationTrack", track->getClassInfo()->getName().toString());
    std::unique_ptr<Ext::Animation> clone(animation.clone(TOgreName("copy")));
    EXPECT_NE(nullptr, dynamic_cast<Ext::NodeAnimationTrack*>(clone->getTrack(2)));
}
