#include "../block/SceneStub.h"

#include "engine/scene2d/camera/CameraAreaManager.h"
#include "engine/scene2d/navigator/Scene2DNavigator.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Scene2DNavigator;
using Ogre::Vector2;

class NavigatorTest : public ::testing::Test
{
protected:
    SceneStub scene;
    Scene2DNavigator navigator{&scene};
};

TEST_F(NavigatorTest, FrameIntervalComesFromTheStampsOfTheLastHalfSecond)
{
    for (std::uint32_t stamp = 0; stamp <= 500; stamp += 100)
        navigator.step(stamp);
    EXPECT_FLOAT_EQ(navigator.getLastInterval(), 0.1f);
    navigator.step(600); // 0 is dropped: (600 - 100) / 5000
    EXPECT_FLOAT_EQ(navigator.getLastInterval(), 0.1f);
    navigator.step(2600); // only the two newest stamps stay
    EXPECT_FLOAT_EQ(navigator.getLastInterval(), 2.0f);
}

TEST_F(NavigatorTest, TheTimerMayWrap)
{
    navigator.step(0xFFFFFF9Cu); // 100 ms before the wrap
    navigator.step(0);
    EXPECT_FLOAT_EQ(navigator.getLastInterval(), 0.1f);
}

TEST_F(NavigatorTest, NoMoveBeforeTheIntervalHistoryFills)
{
    navigator.setTarget(Vector2(10, 0), nullptr);
    std::uint32_t now = 0;
    for (int frame = 0; frame < 11; ++frame, now += 20)
        navigator.step(now);
    EXPECT_EQ(navigator.getPosition(), Vector2::ZERO);
    navigator.step(now);
    EXPECT_GT(navigator.getPosition().x, 0.0f);
}

TEST_F(NavigatorTest, SpeedIsLimitedAndTheTargetIsReachedExactly)
{
    navigator.setTarget(Vector2(1000, 0), nullptr);
    std::uint32_t now = 0;
    Vector2 last = navigator.getPosition();
    for (int frame = 0; frame < 200; ++frame, now += 20)
    {
        navigator.step(now);
        // Default speed 5: at most 10 units a second, 0.02 s a frame.
        EXPECT_LE(navigator.getPosition().distance(last), 10.0f * 0.02f + 1e-4f);
        last = navigator.getPosition();
    }
    EXPECT_GT(last.x, 1.0f);

    Scene2DNavigator close(&scene);
    close.setTarget(Vector2(0.001f, 0), nullptr);
    for (int frame = 0; frame < 40; ++frame, now += 20)
        close.step(now);
    EXPECT_EQ(close.getPosition(), Vector2(0.001f, 0));
    EXPECT_EQ(close.getVelocity(), Vector2::ZERO);
}

TEST_F(NavigatorTest, JumpFlagsTurnTheFrameStepOff)
{
    for (std::uint32_t flag : {Scene2DNavigator::NF_NO_SMOOTHING, Scene2DNavigator::NF_JUMP_AFTER_CLAMP})
    {
        Scene2DNavigator jumping(&scene);
        jumping.setFlags(flag);
        jumping.setTarget(Vector2(5, 6), nullptr);
        EXPECT_EQ(jumping.getPosition(), Vector2(5, 6));
        jumping.setPosition(Vector2(1, 1), nullptr);
        for (std::uint32_t now = 0; now < 1000; now += 20)
            jumping.step(now);
        EXPECT_EQ(jumping.getPosition(), Vector2(1, 1));
        // The same target again does nothing.
        jumping.setTarget(Vector2(5, 6), nullptr);
        EXPECT_EQ(jumping.getPosition(), Vector2(1, 1));
    }
}

TEST_F(NavigatorTest, AsynchronousLoadingLoadsTwoTilesMore)
{
    scene.coordinate = Ogre::Coordinate2D(Vector2(256, 128), Vector2::ZERO, Vector2(8, 16));
    navigator.setViewSize(Vector2(1024, 768), false);
    EXPECT_EQ(navigator.getLoadSize(), Vector2(1024, 768));
    navigator.setFlag(Scene2DNavigator::NF_ASYNCHRONOUS, true);
    navigator.setViewSize(Vector2(1024, 768), false);
    EXPECT_EQ(navigator.getLoadSize(), Vector2(1536, 1024));
    EXPECT_EQ(navigator.getViewSize(), Vector2(1024, 768));
}
TEST_F(NavigatorTest, TargetsAreClampedIntoTheCameraAreas)
{
    Ogre::CameraAreaManager areas;
    areas.addArea(0, 1024, 1024, 0);
    scene.cameraAreas = &areas;
    navigator.setFlags(Scene2DNavigator::NF_CLAMP_TO_AREAS | Scene2DNavigator::NF_JUMP_AFTER_CLAMP);
    navigator.setViewSize(Vector2(320, 240), false);
    // Far outside the area: the view's centre stays half a view inside its corner.
    const Vector2 outside = scene.coordinate.pixelToWorld(Vector2(-5000, -5000));
    navigator.setTarget(outside, nullptr);
    EXPECT_EQ(navigator.getLastTarget(), outside);
    const Vector2 pixel = scene.coordinate.worldToPixel(navigator.getPosition());
    EXPECT_NEAR(pixel.x, 160, 1);
    EXPECT_NEAR(pixel.y, 120, 1);
}
} // namespace
