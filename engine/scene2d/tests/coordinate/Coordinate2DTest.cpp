#include "engine/scene2d/coordinate/Coordinate2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Ogre::Coordinate2D;
using Ogre::Vector2;
using Ogre::Vector3;

Coordinate2D standard() { return Coordinate2D(Vector2(512, 512), Vector2::ZERO, Vector2(8, 16)); }

TEST(Coordinate2DTest, WorldStepsMoveThePixel)
{
    const Coordinate2D c = standard();
    EXPECT_EQ(c.worldToPixel(Vector2(0, 0)), Vector2(0, 0));
    EXPECT_EQ(c.worldToPixel(Vector2(1, 0)), Vector2(32, -16));
    EXPECT_EQ(c.worldToPixel(Vector2(0, 1)), Vector2(-32, -16));
    EXPECT_EQ(c.worldToPixel(Vector2(3, 2)), Vector2(32, -80));
    EXPECT_NEAR(c.getLogicExtent().x, 8 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(c.getLogicExtent().y, 8 * std::sqrt(2.0f), 1e-4f);
}

TEST(Coordinate2DTest, OriginShiftsTheWorld)
{
    const Coordinate2D c(Vector2(512, 512), Vector2(1, 0), Vector2(8, 16));
    EXPECT_EQ(c.worldToPixel(Vector2(0, 0)), Vector2(32, -16));
    const Vector2 world = c.pixelToWorld(Vector2(32, -16));
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
}

TEST(Coordinate2DTest, RoundsHalfAwayFromZero)
{
    const Coordinate2D c = standard();
    EXPECT_EQ(c.tileToPixel(Vector2(0.5f, 0.5f)), Vector2(256, 256));
    EXPECT_EQ(c.tileToPixel(Vector2(-0.5f, -0.5f)), Vector2(-256, -256));
    EXPECT_EQ(Coordinate2D::round(2.5f), 3);
    EXPECT_EQ(Coordinate2D::round(-2.5f), -3);
    EXPECT_EQ(Coordinate2D::round(0.49f), 0);
    EXPECT_EQ(c.pixelToTile(Vector2(256, -1024)), Vector2(0.5f, -2));
}

TEST(Coordinate2DTest, WorldPixelRoundTrip)
{
    const Coordinate2D c = standard();
    const Vector2 points[] = {{0, 0}, {10.25f, -3.5f}, {-100, 250.75f}, {1234.5f, 987.25f}};
    for (const Vector2& world : points)
    {
        const Vector2 back = c.pixelToWorld(c.worldToPixel(world));
        // One pixel of rounding is at most 1/32 unit along x and 1/16 along the other axis.
        EXPECT_NEAR(back.x, world.x, 0.05f) << world;
        EXPECT_NEAR(back.y, world.y, 0.05f) << world;
    }
}

TEST(Coordinate2DTest, LogicAndPixelLengths)
{
    const Coordinate2D c = standard();
    const Vector2 logic = c.pixelToLogic(Vector2(1024, 768));
    EXPECT_NEAR(logic.x, 2 * 8 * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(logic.y, 1.5f * 8 * std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(c.logicToPixel(logic), Vector2(1024, 768));
}

TEST(Coordinate2DTest, ProjectToGround)
{
    const Coordinate2D c = standard();
    EXPECT_EQ(c.projectToGround(Vector3(7, 0, -3)), Vector2(7, -3));
    // A raised point falls back along the view line onto the ground.
    const Vector3 d = Coordinate2D::viewDirection();
    const Vector2 ground = c.projectToGround(Vector3(7, 0, -3) + d * 10);
    EXPECT_NEAR(ground.x, 7, 1e-3f);
    EXPECT_NEAR(ground.y, -3, 1e-3f);
    // So the raised point shows at the pixel of its foot.
    EXPECT_EQ(c.pointToPixel(Vector3(7, 0, -3) + d * 10), c.worldToPixel(Vector2(7, -3)));
}
} // namespace
