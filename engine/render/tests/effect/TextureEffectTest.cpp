#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/effect/EnviromentMapEffect.h"
#include "engine/render/effect/RotateEffect.h"
#include "engine/render/effect/TextureUVAnimationControllerValue.h"
#include "engine/render/effect/TextureUVAnimationEffect.h"
#include "engine/render/effect/TransformEffect.h"
#include "engine/render/effect/UScrollEffect.h"
#include "engine/render/effect/UVScrollEffect.h"

#include "../ReflectionTestSupport.h"

#include <OgreController.h>
#include <OgreTextureUnitState.h>

#include <memory>
#include <vector>

using namespace Ogre;

namespace
{
// A frame time the test sets.
class FrameTime : public ControllerValue<Real>
{
public:
    Real value = 0;
    Real getValue() const override { return value; }
    void setValue(Real v) override { value = v; }
};

class TextureEffects : public RenderTest::RenderFixture
{
protected:
    TextureEffects() : unit(nullptr), frameTime(std::make_shared<FrameTime>()) {}

    // Runs the effect's controller for one frame of the given length.
    void step(TextureEffect& effect, Real seconds)
    {
        ASSERT_NE(effect.getController(), nullptr);
        effect.getController()->setSource(frameTime);
        frameTime->value = seconds;
        effect.getController()->update();
    }

    // Saves the effect into an object graph and loads it back.
    template <class T>
    std::unique_ptr<T> roundTrip(T& effect)
    {
        Ogre::DataStreamPtr data(new DynamicMemoryDataStream(256));
        {
            Stream saving(data);
            effect.addToStream(saving, 1);
            EXPECT_TRUE(saving.saveSharedObjects());
            EXPECT_TRUE(saving.saveObjects());
        }
        data->seek(0);
        Stream loading(data);
        EXPECT_TRUE(loading.loadAll());
        return std::unique_ptr<T>(T::castFrom(loading.getBagObject(0)));
    }

    TextureUnitState unit;
    std::shared_ptr<FrameTime> frameTime;
};

TEST_F(TextureEffects, UVScrollRunsDownAndWrapsToMaximum)
{
    UVScrollEffect effect;
    effect.mSpeed = 0.5f;
    effect.attachToTextureUnit(&unit);
    const float expected[] = {1.0f, 0.95f, 0.9f};
    for (float value : expected)
    {
        step(effect, 0.1f);
        EXPECT_NEAR(unit.getTextureUScroll(), value, 1e-5f);
        EXPECT_NEAR(unit.getTextureVScroll(), value, 1e-5f);
    }
}

TEST_F(TextureEffects, NegativeSpeedStopsAtMaximumWithoutLoop)
{
    UScrollEffect effect;
    effect.mSpeed = -4.0f;
    effect.mLoop = false;
    effect.attachToTextureUnit(&unit);
    step(effect, 0.5f);
    EXPECT_NEAR(unit.getTextureUScroll(), 1.0f, 1e-6f);
    step(effect, 0.5f);
    EXPECT_NEAR(unit.getTextureUScroll(), 1.0f, 1e-6f);
    EXPECT_NEAR(unit.getTextureVScroll(), 0.0f, 1e-6f);
}

TEST_F(TextureEffects, ScrollAtSpeedZeroHasNoControllerButRotateHasOne)
{
    UScrollEffect scroll;
    scroll.mSpeed = 0;
    scroll.attachToTextureUnit(&unit);
    EXPECT_EQ(scroll.getController(), nullptr);
    RotateEffect rotate;
    rotate.mSpeed = 0;
    rotate.attachToTextureUnit(&unit);
    ASSERT_NE(rotate.getController(), nullptr);
    step(rotate, 0.1f);
    EXPECT_NEAR(unit.getTextureRotate().valueRadians(), 0.0f, 1e-6f);
}

TEST_F(TextureEffects, PropertyChangeRebuildsController)
{
    UVScrollEffect effect;
    effect.attachToTextureUnit(&unit);
    Controller<Real>* first = effect.getController();
    ASSERT_NE(first, nullptr);
    set(&effect, "Speed", "0");
    EXPECT_EQ(effect.getController(), nullptr);
    set(&effect, "Speed", "2");
    EXPECT_NE(effect.getController(), nullptr);
}

struct GridCase
{
    bool loop;
    std::vector<std::uint32_t> cells;
};

TEST_F(TextureEffects, GridShowsItsCellsThenLoopsOrStays)
{
    const GridCase cases[] = {{true, {1, 2, 3, 4, 0, 1}}, {false, {1, 2, 3, 4, 4, 4}}};
    for (const GridCase& c : cases)
    {
        TextureUVAnimationEffect effect;
        effect.mGridCols = 4;
        effect.mGridRows = 2;
        effect.mGridCount = 5;
        effect.mPlaySpeed = 10;
        effect.mLoop = c.loop;
        effect.attachToTextureUnit(&unit);
        ASSERT_NE(effect.getAnimationValue(), nullptr);
        for (std::uint32_t cell : c.cells)
        {
            step(effect, 0.1f);
            EXPECT_EQ(effect.getAnimationValue()->getCell(), cell) << "loop " << c.loop;
        }
    }
}

TEST_F(TextureEffects, GridStartShiftsTheCellAndSetsTheMatrix)
{
    TextureUVAnimationEffect effect;
    effect.mGridCols = 4;
    effect.mGridRows = 2;
    effect.mGridStart = 2;
    effect.mPlaySpeed = 1;
    effect.attachToTextureUnit(&unit);
    step(effect, 3.5f);
    EXPECT_EQ(effect.getAnimationValue()->getCell(), 5u);
    const Matrix4& matrix = unit.getTextureTransform();
    EXPECT_FLOAT_EQ(matrix[0][0], 0.25f);
    EXPECT_FLOAT_EQ(matrix[1][1], 0.5f);
    EXPECT_FLOAT_EQ(matrix[0][3], 0.25f);
    EXPECT_FLOAT_EQ(matrix[1][3], 0.5f);
}

TEST_F(TextureEffects, GridWithoutColumnsHasNoController)
{
    TextureUVAnimationEffect effect;
    effect.mGridCols = 0;
    effect.attachToTextureUnit(&unit);
    EXPECT_EQ(effect.getController(), nullptr);
}

TEST_F(TextureEffects, GridNotifierResetsTimeAndSpeed)
{
    TextureUVAnimationEffect effect;
    effect.mGridCols = 4;
    effect.mGridRows = 1;
    effect.attachToTextureUnit(&unit);
    step(effect, 2.0f);
    set(&effect, "GridStart", "1");
    EXPECT_EQ(effect.getAnimationValue()->getValue(), 0.0f);
    set(&effect, "PlaySpeed", "2");
    step(effect, 1.0f);
    EXPECT_EQ(effect.getAnimationValue()->getCell(), 3u);
}

TEST_F(TextureEffects, EnvironmentMapMethods)
{
    const std::int32_t methods[] = {2, 1, 3, 4, 0};
    const std::int32_t types[] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i)
    {
        EnviromentMapEffect effect;
        effect.mEnvType = types[i];
        EXPECT_EQ(effect.getTexCoordCalcMethod(), methods[i]);
        EXPECT_EQ(effect.applyToRenderSystem(nullptr, 0), methods[i] != 0);
    }
    EnviromentMapEffect effect;
    effect.mEnvType = 7;
    effect.attachToTextureUnit(&unit);
    EXPECT_FALSE(unit.hasViewRelativeTextureCoordinateGeneration());
}

TEST_F(TextureEffects, TransformEffectDrivesOgresWaveTransformer)
{
    TransformEffect effect;
    effect.attachToTextureUnit(&unit);
    EXPECT_NE(effect.getController(), nullptr);
    EXPECT_EQ(get(&effect, "WaveType"), "WFT_SINE");
    set(&effect, "TransformType", "TT_ROTATE");
    EXPECT_EQ(effect.mTransformType, 4);
    EXPECT_NE(effect.getController(), nullptr);
}

TEST_F(TextureEffects, RecordsRoundTrip)
{
    UVScrollEffect scroll;
    scroll.mSpeed = 0.25f;
    scroll.mMinValue = -1;
    scroll.mLoop = false;
    auto scrollCopy = roundTrip(scroll);
    ASSERT_TRUE(scrollCopy);
    EXPECT_EQ(scrollCopy->mSpeed, 0.25f);
    EXPECT_EQ(scrollCopy->mMinValue, -1.0f);
    EXPECT_FALSE(scrollCopy->mLoop);

    TextureUVAnimationEffect grid;
    grid.mGridStart = 3;
    grid.mGridCount = 7;
    grid.mGridCols = 5;
    grid.mPlaySpeed = 4;
    grid.mLoop = false;
    auto gridCopy = roundTrip(grid);
    ASSERT_TRUE(gridCopy);
    EXPECT_EQ(gridCopy->mGridStart, 3);
    EXPECT_EQ(gridCopy->mGridCount, 7);
    EXPECT_EQ(gridCopy->mGridCols, 5);
    EXPECT_EQ(gridCopy->mPlaySpeed, 4.0f);
    EXPECT_FALSE(gridCopy->mLoop);

    TransformEffect transform;
    transform.mWaveType = 3;
    transform.mAmplitude = 0.5f;
    auto transformCopy = roundTrip(transform);
    ASSERT_TRUE(transformCopy);
    EXPECT_EQ(transformCopy->mWaveType, 3);
    EXPECT_EQ(transformCopy->mAmplitude, 0.5f);

    EnviromentMapEffect env;
    env.mEnvType = 2;
    auto envCopy = roundTrip(env);
    ASSERT_TRUE(envCopy);
    EXPECT_EQ(envCopy->mEnvType, 2);
}

// A record written by an older version: header, then the chunk of the given version.
TEST_F(TextureEffects, OlderRecordsKeepDefaults)
{
    struct OldScroll : UVScrollEffect
    {
        std::uint16_t version = 1;
        bool chunk = true;
        bool save(Stream& stream) override
        {
            OgreObject::save(stream);
            Ext::StreamSerialiser& s = stream.getSerialiser();
            if (chunk)
            {
                s.writeChunkBegin(ChunkId::UVCI, version);
                s.write(&mMinValue);
                s.write(&mMaxValue);
            }
            s.write(&mSpeed);
            if (chunk)
                s.writeChunkEnd(ChunkId::UVCI);
            return true;
        }
        const ClassInfo* getClassInfo() const override { return UVScrollEffect::getStaticClassInfo(); }
    };
    for (bool chunk : {true, false})
    {
        OldScroll old;
        old.chunk = chunk;
        old.mSpeed = 3;
        old.mMaxValue = 2;
        auto copy = roundTrip(static_cast<UVScrollEffect&>(old));
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->mLoop);
        EXPECT_EQ(copy->mSpeed, 3.0f);
        EXPECT_EQ(copy->mMaxValue, chunk ? 2.0f : 1.0f);
    }
}

TEST_F(TextureEffects, CloneCopiesProperties)
{
    TextureUVAnimationEffect grid;
    grid.mGridRows = 6;
    std::unique_ptr<TextureEffect> copy(grid.cloneEffect());
    ASSERT_TRUE(copy);
    auto* typed = TextureUVAnimationEffect::castFrom(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->mGridRows, 6);
}
} // namespace

namespace
{
TEST_F(TextureEffects, TransformOutsideOgresTypesMakesNoController)
{
    TransformEffect effect;
    effect.mWaveType = 99;
    effect.attachToTextureUnit(&unit);
    EXPECT_EQ(effect.getController(), nullptr);
}
} // namespace
