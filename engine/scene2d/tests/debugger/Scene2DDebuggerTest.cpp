#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/debugger/Scene2DDebugger.h"

#include "../block/SceneStub.h"

#include <gtest/gtest.h>

#include <OgreManualObject.h>

namespace
{
using Ogre::Scene2DDebugger;

std::size_t vertices(const Ogre::ManualObject* object)
{
    return object->getNumSections() ? object->getSection(0)->getRenderOperation()->vertexData->vertexCount : 0;
}

TEST(Scene2DDebuggerTest, BorderGridsCoverThePicture)
{
    struct Case
    {
        Ogre::Vector2 pixels;
        std::size_t lines; // horizontal + vertical
    };
    // 1000 x 600 in tiles of 256: 4 columns and 3 rows, so 4 horizontal and 5 vertical lines.
    const Case cases[] = {{{1000, 600}, 4 + 5}, {{512, 512}, 3 + 3}};
    for (const Case& c : cases)
    {
        SceneFixture fixture;
        fixture.scene.coordinate = Ogre::Coordinate2D(Ogre::Vector2(256, 256), Ogre::Vector2::ZERO, Ogre::Vector2(8, 16));
        fixture.scene.pixelSize = c.pixels;
        Scene2DDebugger debugger(&fixture.scene);
        debugger.setShowTileBorders(true);
        Ogre::ManualObject* grid = debugger.getBorderGrid(Scene2DDebugger::GT_TILE_BORDERS);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getName(), "Tile_Borders");
        EXPECT_EQ(vertices(grid), 2 * c.lines) << c.pixels;
        // Shown, hidden, shown again: one grid object.
        debugger.setShowTileBorders(false);
        EXPECT_EQ(debugger.getBorderGrid(Scene2DDebugger::GT_TILE_BORDERS), nullptr);
        debugger.setShowTileBorders(true);
        EXPECT_EQ(fixture.manager->getMovableObjects("ManualObject").size(), 1u);
    }
}

TEST(Scene2DDebuggerTest, UserGridNeedsAPositiveSize)
{
    SceneFixture fixture;
    Scene2DDebugger debugger(&fixture.scene);
    debugger.setShowUserBorders(true);
    EXPECT_FALSE(debugger.isShowUserBorders());
    debugger.setUserBorderSize(-5, 10);
    debugger.setShowUserBorders(true);
    EXPECT_FALSE(debugger.isShowUserBorders());
    EXPECT_TRUE(fixture.manager->getMovableObjects("ManualObject").empty());
    debugger.setUserBorderSize(512, 512);
    debugger.setShowUserBorders(true);
    ASSERT_NE(debugger.getBorderGrid(Scene2DDebugger::GT_USER_DEFINED_BORDERS), nullptr);
    // 1024 x 1024 in cells of 512: 3 lines each way.
    EXPECT_EQ(vertices(debugger.getBorderGrid(Scene2DDebugger::GT_USER_DEFINED_BORDERS)), 12u);
}

TEST(Scene2DDebuggerTest, LogicalGridAndBlockViews)
{
    SceneFixture fixture;
    Ogre::StaticBlock extent, fixed;
    extent.create(3, 2);
    fixed.create(300, 200);
    fixture.scene.extentBlock = &extent;
    fixture.scene.staticBlock = &fixed;
    {
        Scene2DDebugger debugger(&fixture.scene);
        debugger.setShowLogicalGrids(true);
        ASSERT_EQ(debugger.getLogicalGrids().size(), 1u);
        EXPECT_EQ(vertices(debugger.getLogicalGrids()[0]), 2u * (4 + 3));
        debugger.setShowStaticBlock(true);
        EXPECT_EQ(fixed.getDebugChunks().size(), 31u * 21u);
        debugger.setShowExtentBlock(true);
        EXPECT_EQ(extent.getDebugChunks().size(), 2u * 2u); // chunk ranges include (width + 9) / 10
        debugger.setShowLogicalGrids(false);
        EXPECT_TRUE(debugger.getLogicalGrids().empty());
    }
    // The debugger takes every view with it.
    EXPECT_TRUE(fixed.getDebugChunks().empty());
    EXPECT_TRUE(extent.getDebugChunks().empty());
    EXPECT_TRUE(fixture.manager->getMovableObjects("ManualObject").empty());
}
} // namespace
