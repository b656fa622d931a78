#include "client/core/world3d/GameWorld3d.h"

#include <gtest/gtest.h>

// Before the display layer is up every operation that needs it reports failure.
TEST(GameWorld3d, WithoutADisplayLayerOperationsFail)
{
    GameWorld3d world;
    const std::int32_t fail = GameWorld3d::E_FAIL_RESULT;
    EXPECT_EQ(fail, static_cast<std::int32_t>(0x80004005));
    EXPECT_EQ(world.getDisplayLayer(), nullptr);
    EXPECT_EQ(world.getRenderTarget(), nullptr);
    EXPECT_EQ(world.update(), fail);
    EXPECT_EQ(world.loadScene2D("01Xsyd_01.s2d", 1, 0, 2), fail);
    EXPECT_EQ(world.focusSceneCamera(10, 0, 20, 1, 1), fail);
    EXPECT_EQ(world.setCameraPosition(1, 2, 3), fail);
    EXPECT_EQ(world.setCameraDirection(0, 0, 1), fail);
    EXPECT_EQ(world.loadScene3D("login", 0, 0, 0, nullptr), fail);
    EXPECT_EQ(world.unloadScene3D(), 0);
    EXPECT_EQ(world.shutdown(), 0);
    EXPECT_EQ(world.shutdown(), 0);
}
