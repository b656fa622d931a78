#include "engine/render/cursor/CursorManager.h"
#include "engine/render/cursor/CursorTextureFrameControllerValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Ogre::CursorManager;

std::vector<std::string> names(const CursorManager& cursors)
{
    std::vector<std::string> out;
    for (const auto& frame : cursors.getFrames())
        out.push_back(frame.textureName);
    return out;
}

TEST(CursorManagerTest, SequencesNameTheirFramesBeforeTheLastDot)
{
    struct Case
    {
        const char* image;
        std::uint32_t count;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"hand.png", 3, {"hand_0.png", "hand_1.png", "hand_2.png"}},
        {"ui/a.b.tga", 2, {"ui/a.b_0.tga", "ui/a.b_1.tga"}},
        {"plain", 2, {"plain_0", "plain_1"}},
        {"hand.png", 0, {}},
    };
    for (const Case& c : cases)
    {
        CursorManager cursors;
        cursors.setCursorSequence(c.image, c.count, 1.0f, 0, 0, 32, 32);
        EXPECT_EQ(names(cursors), c.frames) << c.image << " x " << c.count;
        for (const auto& frame : cursors.getFrames())
            EXPECT_EQ(frame.box.right, 32u);
    }
}

TEST(CursorManagerTest, ManyFramesRaiseThePoolCapacityFewLeaveIt)
{
    for (auto [count, capacity] : {std::pair<std::uint32_t, std::size_t>{20, 21}, {5, 16}, {16, 17}})
    {
        CursorManager cursors;
        cursors.setCursorSequence("a.png", count, 1.0f, 0, 0, 1, 1);
        EXPECT_EQ(cursors.getPool().getCapacity(), capacity) << count;
    }
}

TEST(CursorManagerTest, FewerBoxesThanNamesGiveTheShorterCount)
{
    CursorManager cursors;
    cursors.setCursorFrames({"a.png", "b.png", "c.png"}, {Ogre::Box(0, 0, 1, 1), Ogre::Box(0, 0, 2, 2)}, 1.0f);
    EXPECT_EQ(names(cursors), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(cursors.getFrames()[1].box.right, 2u);
}

TEST(CursorManagerTest, TheControllerValueMapsOntoTheFramesAndWraps)
{
    struct Case
    {
        float value;
        std::uint32_t frame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0.5f, 2}, {1.25f, 1}, {-0.25f, 3}, {0.99f, 3}, {nan, 1}, {inf, 1}, {-inf, 1}};
    CursorManager cursors;
    cursors.setCursorSequence("a.png", 4, 0.0f, 0, 0, 1, 1);
    Ogre::CursorTextureFrameControllerValue value(cursors);
    cursors.setCurrentFrame(1);
    for (const Case& c : cases)
    {
        // Non-finite values leave the frame where the previous case put it: set it back.
        if (!std::isfinite(c.value))
            cursors.setCurrentFrame(1);
        value.setValue(c.value);
        EXPECT_EQ(cursors.getCurrentFrame(), c.frame) << c.value;
    }
    value.setValue(0.5f);
    EXPECT_FLOAT_EQ(value.getValue(), 0.5f);

    // Choosing the frame that shows already changes nothing.
    cursors.update(false);
    ASSERT_FALSE(cursors.isDirty());
    value.setValue(0.6f);
    EXPECT_FALSE(cursors.isDirty());
    value.setValue(0.8f);
    EXPECT_TRUE(cursors.isDirty());
}

TEST(CursorManagerTest, OneFrameAlwaysShowsFrameZeroAndNoFramesAreLeftAlone)
{
    {
        CursorManager cursors;
        cursors.setCursor("a.png", 0, 0, 32, 32);
        Ogre::CursorTextureFrameControllerValue value(cursors);
        value.setValue(0.75f);
        EXPECT_EQ(cursors.getCurrentFrame(), 0u);
    }
    CursorManager empty;
    Ogre::CursorTextureFrameControllerValue none(empty);
    none.setValue(0.5f);
    EXPECT_EQ(empty.getCurrentFrame(), 0u);
    EXPECT_FLOAT_EQ(none.getValue(), 0.0f);
    // Nothing to apply: the pool is not asked.
    empty.markDirty();
    empty.update(false);
    EXPECT_EQ(empty.getCurrentEntry(), nullptr);
    EXPECT_EQ(empty.getPool().size(), 0u);
}

TEST(CursorManagerTest, AFramePastTheListIsRefused)
{
    CursorManager cursors;
    cursors.setCursorSequence("a.png", 2, 0.0f, 0, 0, 1, 1);
    try
    {
        cursors.setCurrentFrame(2);
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ(e.getDescription(), "frameNumber paramter value exceeds number of stored frames.");
        EXPECT_EQ(e.getSource(), "TextureUnitState::setCurrentFrame");
    }
    EXPECT_EQ(cursors.getCurrentFrame(), 0u);
}

TEST(CursorManagerTest, ADeviceRestoreReappliesOnlyTheFullScreenCursor)
{
    CursorManager cursors;
    cursors.markDirty();
    cursors.update(false);
    cursors.eventOccurred(CursorManager::DEVICE_RESTORED);
    EXPECT_FALSE(cursors.isDirty());

    cursors.markDirty();
    cursors.update(true);
    ASSERT_TRUE(cursors.isHardwareCursorInUse());
    cursors.eventOccurred("DeviceLost");
    EXPECT_FALSE(cursors.isDirty());
    cursors.eventOccurred(CursorManager::DEVICE_RESTORED);
    EXPECT_TRUE(cursors.isDirty());
}
} // namespace
