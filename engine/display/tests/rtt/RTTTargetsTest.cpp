// The render-to-texture objects without a render system: sizes, indices, the one-shot
// drawing flag, model-view placement and the head-capture records.
#include "engine/display/rtt/ModelViewCharacterHeadRTT.h"
#include "engine/display/rtt/ModelViewRTT.h"
#include "engine/display/rtt/ModelViewRTTImpl.h"
#include "engine/display/rtt/RTTListener.h"
#include "engine/display/rtt/RTTWrapper.h"
#include "engine/display/rtt/SceneRTT.h"
#include "engine/display/rtt/SceneRTTImpl.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace Ogre;

TEST(RTTSizes, TexturesTakeTheNextPowerOfTwo)
{
    const std::uint32_t cases[][2] = {
        {0, 1},     {1, 1},     {2, 2},     {3, 4},         {60, 64},
        {100, 128}, {128, 128}, {129, 256}, {65535, 65536}, {0x40000001, 0x80000000}};
    for (const auto& c : cases)
        EXPECT_EQ(RTT::nextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(RTTSizes, PixelFormatNumbersTranslate)
{
    EXPECT_EQ(RTT::toPixelFormat(12), PF_A8R8G8B8);
    EXPECT_EQ(RTT::toPixelFormat(28), PF_R8G8B8A8);
    EXPECT_EQ(RTT::toPixelFormat(13), PF_UNKNOWN);
}

TEST(RTTSizes, SetSizeKeepsTheAspectAndRoundsTheTexture)
{
    SceneRTTImpl target(10, 10, nullptr, 0, ColourValue::Black);
    target.setSize(100, 60);
    EXPECT_EQ(target.getTarget()->getWidth(), 128u);
    EXPECT_EQ(target.getTarget()->getHeight(), 64u);
    EXPECT_FLOAT_EQ(target.getTarget()->getAspectRatio(), 100.0f / 60.0f);
    target.setSize(128, 64);
    EXPECT_EQ(target.getTarget()->getWidth(), 128u);
    EXPECT_FLOAT_EQ(target.getTarget()->getAspectRatio(), 2.0f);
    // A side of 0 counts as 1.
    target.setSize(0, 5);
    EXPECT_EQ(target.getTarget()->getWidth(), 1u);
    EXPECT_FLOAT_EQ(target.getTarget()->getAspectRatio(), 0.2f);
}

// A target another wrapper made.
class StrayTarget : public IRTT
{
public:
    explicit StrayTarget(int index) : mIndex(index) {}
    TOgreName getTextureName() const override { return TOgreName(); }
    int getIndex() const override { return mIndex; }
    void setSize(std::uint16_t, std::uint16_t) override {}
    void setActive(bool) override {}
    bool isActive() const override { return false; }
    Viewport* getViewport() override { return nullptr; }
    Camera* getCamera() override { return nullptr; }
    void addBackground(const TOgreName&) override {}
    void removeBackground(const TOgreName&) override {}
    void removeAllBackgrounds() override {}

private:
    int mIndex;
};

std::vector<int> indicesOf(const RTTWrapper& wrapper)
{
    std::vector<int> indices;
    for (const auto& entry : wrapper.getTargets())
        indices.push_back(entry.first);
    return indices;
}

TEST(RTTWrapperIndices, ANewTargetTakesTheLowestFreeIndex)
{
    RTTWrapper wrapper;
    std::vector<IRTT*> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(wrapper.createSceneRTT(16, 16, ColourValue::Black));
    wrapper.destroyRTT(made[2]);
    EXPECT_EQ(indicesOf(wrapper), std::vector<int>({0, 1, 3}));
    EXPECT_EQ(wrapper.createModelViewRTT(16, 16, 0, ColourValue::Black)->getIndex(), 2);
    EXPECT_EQ(wrapper.createSceneRTT(16, 16, ColourValue::Black)->getIndex(), 4);

    wrapper.destroyRTT(made[0]);
    EXPECT_EQ(wrapper.nextIndex(), 0);
    wrapper.destroyAll();
    EXPECT_TRUE(wrapper.getTargets().empty());
    EXPECT_EQ(wrapper.nextIndex(), 0);
}

TEST(RTTWrapperIndices, DestroyingATargetItDoesNotHoldThrowsAndChangesNothing)
{
    RTTWrapper wrapper;
    wrapper.createSceneRTT(16, 16, ColourValue::Black);
    StrayTarget seven(7), zero(0);
    for (IRTT* stray : {static_cast<IRTT*>(&seven), static_cast<IRTT*>(&zero)})
    {
        try
        {
            wrapper.destroyRTT(stray);
            ADD_FAILURE() << "no exception for index " << stray->getIndex();
        }
        catch (const ItemIdentityException& error)
        {
            EXPECT_EQ(error.getDescription(),
                      "找不到索引为 '" + std::to_string(stray->getIndex()) + "' 的RTT实例");
            EXPECT_EQ(error.getSource(), "RTTWrapper::destroyRTT");
        }
    }
    EXPECT_EQ(indicesOf(wrapper), std::vector<int>({0}));
}

TEST(ModelViewTargets, CopiesStandApartAndTurnsAdd)
{
    RTTWrapper wrapper;
    std::vector<ModelViewRTTImpl*> targets;
    for (int kind : {1, 0, 2})
        targets.push_back(wrapper.createModelViewRTT(64, 64, kind, ColourValue::Black));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(targets[i]->getTarget()->getModelPosition(), Vector3(100.0f * i, -1000, 0)) << i;
    EXPECT_EQ(targets[0]->getCameraBoneName(), "Face_camera");
    EXPECT_EQ(targets[1]->getCameraBoneName(), "Body_camera");
    EXPECT_EQ(targets[2]->getCameraBoneName(), "Body_camera");
    EXPECT_EQ(targets[0]->getTarget()->getPixelFormat(), RTT::PIXEL_FORMAT_A8R8G8B8);

    targets[0]->rotate(Vector2(0.5f, 0));
    targets[0]->rotate(Vector2(0.5f, 0));
    EXPECT_EQ(targets[0]->getRotation(), Vector2(1, 0));
    targets[0]->rotate(Vector2(0, 0.25f));
    const Quaternion expected =
        Quaternion(Radian(1), Vector3::UNIT_Y) * Quaternion(Radian(0.25f), Vector3::UNIT_Z);
    EXPECT_TRUE(targets[0]->getTarget()->getOrientation().equals(expected, Radian(1e-5f)));
    // Without a character to copy the content stays empty.
    EXPECT_FALSE(targets[1]->setModelView(nullptr));
    EXPECT_EQ(targets[1]->getCharacter(), nullptr);
}

TEST(SceneTarget, UpdateWithoutAutoUpdateDrawsInOneFrameOnly)
{
    SceneRTT target(TOgreName("OneShot"));
    RenderTargetEvent event{nullptr};
    target.update();
    EXPECT_TRUE(target.isAutoUpdate());
    EXPECT_TRUE(target.isOneShotPending());
    target.getListener()->postRenderTargetUpdate(event);
    EXPECT_FALSE(target.isAutoUpdate());
    EXPECT_FALSE(target.isOneShotPending());
    target.getListener()->postRenderTargetUpdate(event);
    EXPECT_FALSE(target.isAutoUpdate());

    // A device that comes back asks for one drawing; other events nothing.
    target.eventOccurred("DeviceLost", nullptr);
    EXPECT_FALSE(target.isOneShotPending());
    target.eventOccurred("DeviceRestored", nullptr);
    EXPECT_TRUE(target.isOneShotPending());

    // With auto-update on it is drawn at once and stays on.
    SceneRTT running(TOgreName("Running"));
    running.setAutoUpdate(true);
    running.update();
    EXPECT_FALSE(running.isOneShotPending());
    EXPECT_TRUE(running.isAutoUpdate());
}

TEST(SceneTarget, LiveTargetsAreCounted)
{
    const int scenes = SceneRTT::getLiveCount(), entities = EntityRTT::getLiveCount();
    {
        SceneRTT scene(TOgreName("Counted"));
        ModelViewRTT model(TOgreName("CountedModel"));
        EXPECT_EQ(SceneRTT::getLiveCount(), scenes + 1);
        EXPECT_EQ(EntityRTT::getLiveCount(), entities + 1);
    }
    EXPECT_EQ(SceneRTT::getLiveCount(), scenes);
    EXPECT_EQ(EntityRTT::getLiveCount(), entities);
}

class CountingCallback : public IRTTWrapper::CaptureCallback
{
public:
    void onCaptured(const TOgreName& textureName, int userData) override
    {
        names.push_back(textureName.toString());
        values.push_back(userData);
    }
    std::vector<std::string> names;
    std::vector<int> values;
};

TEST(HeadCapture, TheCallbackHearsOnceAndTheRecordLivesToTheNextFrame)
{
    RTTWrapper wrapper;
    CountingCallback client;
    // Nothing to copy: the capture reports failure but stays pending.
    EXPECT_FALSE(wrapper.captureCharacterHead(nullptr, 100, 60, &client, 42));
    ASSERT_EQ(wrapper.getPendingHeads().size(), 1u);
    RTTWrapper::HeadRTT* head = *wrapper.getPendingHeads().begin();
    EXPECT_EQ(head->target->getWidth(), 128u);
    EXPECT_EQ(head->target->getHeight(), 64u);
    EXPECT_FLOAT_EQ(head->target->getAspectRatio(), 100.0f / 60.0f);
    EXPECT_EQ(head->target->getModelPosition(), Vector3(0, -1200, 0));
    EXPECT_EQ(head->target->getPixelFormat(), RTT::PIXEL_FORMAT_R8G8B8A8);
    EXPECT_EQ(head->target->getCaptureCallback(), head);

    head->onCaptured(TOgreName("C_RTT_tex"), 0);
    head->onCaptured(TOgreName("C_RTT_tex"), 0);
    EXPECT_EQ(client.names, std::vector<std::string>({"C_RTT_tex"}));
    EXPECT_EQ(client.values, std::vector<int>({42}));
    EXPECT_TRUE(wrapper.getPendingHeads().empty());
    ASSERT_EQ(wrapper.getFinishedHeads().size(), 1u);
    EXPECT_EQ(*wrapper.getFinishedHeads().begin(), head);
    EXPECT_TRUE(wrapper.frameStarted(FrameEvent()));
    EXPECT_TRUE(wrapper.getFinishedHeads().empty());
}
} // namespace
