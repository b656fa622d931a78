#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ogre;

namespace
{
struct Factories
{
    Factories() { AnimationTracks::registerFactories(); }
    ~Factories() { AnimationTracks::unregisterFactories(); }
};

template <class T> std::unique_ptr<SimpleAnimationTrack<T>> cloneOf(SimpleAnimationTrack<T>& track)
{
    return std::unique_ptr<SimpleAnimationTrack<T>>(SimpleAnimationTrack<T>::castFrom(track.clone()));
}

// Bytes written by hand in the stored layout, read back by a track's own load.
class HandWritten
{
public:
    HandWritten()
        : mData(new DynamicMemoryDataStream(256)),
          mSerialiser(new Ext::StreamSerialiser(mData, Ext::StreamSerialiser::ENDIAN_LITTLE, false))
    {
    }
    Ext::StreamSerialiser& out() { return *mSerialiser; }
    // The object header: key 0, empty name.
    void header()
    {
        const std::uint32_t key = 0;
        out().writeData(&key, 4, 1);
        out().writeName(TOgreName());
    }
    void trackChunk(std::uint16_t version, std::uint32_t count, const std::vector<float>& times)
    {
        out().writeChunkBegin(ChunkId::TRAC, version);
        const std::uint16_t handle = 4;
        const bool own = false;
        const std::uint32_t mode = 0;
        out().writeData(&handle, 2, 1);
        out().write(&own);
        out().writeData(&mode, 4, 1);
        if (version >= 2)
        {
            const bool loop = false;
            out().write(&loop);
        }
        out().writeData(&count, 4, 1);
        for (float t : times)
            out().writeData(&t, 4, 1);
        out().writeChunkEnd(ChunkId::TRAC);
    }
    template <class T> void valueChunk(std::uint32_t id, std::uint32_t count, const std::vector<T>& values, std::uint32_t points)
    {
        out().writeChunkBegin(id, 2);
        out().writeData(&count, 4, 1);
        for (const T& v : values)
            SimpleTrackStorage<T>::writeValue(out(), v);
        out().writeData(&points, 4, 1);
        out().writeChunkEnd(id);
    }
    // The track's load over what was written.
    bool load(OgreObject& track)
    {
        mSerialiser.reset();
        mData->seek(0);
        Ext::StreamSerialiser in(mData, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(in);
        try
        {
            return track.load(stream, new Linker(&track));
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

private:
    Ext::DataStreamPtr mData;
    std::unique_ptr<Ext::StreamSerialiser> mSerialiser;
};
} // namespace

TEST(SimpleAnimationTrackStream, RoundTripKeepsKeysPointsPathAndFlags)
{
    Factories factories;
    SimpleAnimationTrack<Vector3> track;
    track.setTargetPath("position");
    track.setLoop(false);
    *track.createKey(0.0f) = Vector3(1, 2, 3);
    *track.createKey(1.5f) = Vector3(4, 5, 6);
    track.setInterpolationMode(Ext::TIM_CURVE, true);
    track.getPoints()[0].outTangent = Vector3(0, 1, 0);
    track.getPoints()[0].mode = CPM_CONSTANT;
    std::unique_ptr<SimpleAnimationTrack<Vector3>> copy = cloneOf(track);
    ASSERT_TRUE(copy);
    EXPECT_EQ("position", copy->getTargetPath());
    EXPECT_FALSE(copy->getLoop());
    EXPECT_EQ(std::uint32_t(Ext::TIM_CURVE), copy->getInterpolationMode());
    ASSERT_EQ(2u, copy->getNumKeyFrames());
    EXPECT_EQ(1.5f, copy->getKeyTime(1));
    EXPECT_EQ(Vector3(4, 5, 6), copy->getValues()[1]);
    ASSERT_EQ(2u, copy->getPoints().size());
    EXPECT_EQ(Vector3(0, 1, 0), copy->getPoints()[0].outTangent);
    EXPECT_EQ(CPM_CONSTANT, copy->getPoints()[0].mode);
    EXPECT_EQ(1.5f, copy->getPoints()[1].time);
}

TEST(SimpleAnimationTrackStream, TextAndByteTracksRoundTrip)
{
    Factories factories;
    SimpleAnimationTrack<String> text;
    *text.createKey(0.0f) = "你好";
    auto textCopy = cloneOf(text);
    ASSERT_TRUE(textCopy);
    EXPECT_EQ("你好", textCopy->getValues()[0]);

    SimpleAnimationTrack<std::uint8_t> bytes;
    *bytes.createKey(0.0f) = 200;
    bytes.setInterpolationMode(Ext::TIM_CURVE, true);
    auto byteCopy = cloneOf(bytes);
    ASSERT_TRUE(byteCopy);
    EXPECT_EQ(200, byteCopy->getPoints()[0].value);
}

TEST(SimpleAnimationTrackStream, FirstTrackChunkKeepsLoopAndMissingPathIsFine)
{
    HandWritten bytes;
    bytes.header();
    bytes.trackChunk(1, 2, {0.0f, 1.0f});
    bytes.valueChunk<float>(ChunkId::TREL, 2, {3.0f, 4.0f}, 0);
    SimpleAnimationTrack<Real> track;
    track.setLoop(true);
    ASSERT_TRUE(bytes.load(track));
    EXPECT_TRUE(track.getLoop());
    EXPECT_EQ(4u, track.getHandle());
    EXPECT_EQ("", track.getTargetPath());
    EXPECT_EQ(4.0f, track.getValues()[1]);
}

TEST(SimpleAnimationTrackStream, BrokenFormsAreRefused)
{
    struct Case
    {
        const char* what;
        std::function<void(HandWritten&)> write;
        std::function<bool(HandWritten&)> load;
    };
    const auto loadReal = [](HandWritten& b) {
        SimpleAnimationTrack<Real> track;
        return b.load(track);
    };
    const Case cases[] = {
        {"no track chunk", [](HandWritten& b) { b.header(); b.valueChunk<float>(ChunkId::TREL, 0, {}, 0); }, loadReal},
        {"no value chunk", [](HandWritten& b) { b.header(); b.trackChunk(2, 1, {0.0f}); }, loadReal},
        {"key count past the chunk",
         [](HandWritten& b) { b.header(); b.trackChunk(2, 1000000, {0.0f}); b.valueChunk<float>(ChunkId::TREL, 0, {}, 0); },
         loadReal},
        {"value count past the chunk",
         [](HandWritten& b) { b.header(); b.trackChunk(2, 1, {0.0f}); b.valueChunk<float>(ChunkId::TREL, 0x40000000, {1.0f}, 0); },
         loadReal},
        {"wrong value chunk",
         [](HandWritten& b) { b.header(); b.trackChunk(2, 1, {0.0f}); b.valueChunk<Vector3>(ChunkId::TVT3, 1, {Vector3::ZERO}, 0); },
         loadReal},
        {"text with curve points",
         [](HandWritten& b) { b.header(); b.trackChunk(2, 1, {0.0f}); b.valueChunk<std::string>(ChunkId::TSTR, 1, {"a"}, 1); },
         [](HandWritten& b) {
             SimpleAnimationTrack<String> track;
             return b.load(track);
         }},
    };
    for (const Case& c : cases)
    {
        HandWritten bytes;
        c.write(bytes);
        EXPECT_FALSE(c.load(bytes)) << c.what;
    }
}

TEST(SimpleAnimationTrackStream, FactoriesCreateByClassName)
{
    Factories factories;
    std::unique_ptr<OgreObject> made(OgreObject::createObject(TOgreName("SimpleAnimationTrack<ColourValue>"), TOgreName()));
    ASSERT_TRUE(made);
    EXPECT_TRUE(SimpleAnimationTrack<ColourValue>::castFrom(made.get()));
}
