#include "../../../../tessel/tests/log/LogTestSupport.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/log/Client.h"
#include "client/core/world3d/GameScene.h"
#include "client/scene/CMapManager.h"
#include "client/scene/SceneLog.h"
#include "client/scene/TileMutex.h"
#include "navbuilder/NavBuilder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

using ::testing::_;

namespace
{
void writeBytes(const std::filesystem::path& path, const std::vector<char>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

NavBuilder::Picture picture(const std::string& text)
{
    NavBuilder::Picture out;
    std::string error;
    EXPECT_TRUE(NavBuilder::parsePicture(text, out, error)) << error;
    return out;
}

// A 40 x 20 field split by a wall with one gap at its foot.
const char* const kWalled = "........................................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "....................#...................\n"
                            "........................................\n";

// A registry whose scene is the real one, over maps written into a temporary folder.
struct SceneFixture : ::testing::Test
{
    SceneFixture()
    {
        manager = CMapManager::create();
        registry.provider.services().mapManager = manager;
        registry.provider.services().gameScene = &scene;
    }
    ~SceneFixture() override { manager->release(); }

    // Writes the map archive and its node file; the returned name loads it.
    std::string addMap(const std::string& name, const std::string& text)
    {
        const NavBuilder::Picture cells = picture(text);
        const std::filesystem::path file = dir.path / "World" / name;
        writeBytes(file, NavBuilder::mapArchive(cells));
        writeBytes(dir.path / "HpaNodeData" / "data" / (name + ".data"),
                   NavBuilder::nodeDataFile(NavBuilder::buildNodeData(cells)));
        return file.string();
    }

    TempDir dir;
    CwdGuard cwd{dir.path};
    MockedRegistry registry;
    GameScene scene{registry.provider};
    CMapManager* manager = nullptr;
};
} // namespace

TEST_F(SceneFixture, EntitiesAreListedOnceInTheOrderOfTheirLastAddition)
{
    scene.addEntity(1);
    scene.addEntity(2);
    scene.addEntity(1);
    EXPECT_EQ(scene.getEntityList(), (std::vector<std::int32_t>{2, 1}));
    scene.removeEntity(2);
    scene.removeEntity(7);
    EXPECT_EQ(scene.getEntityList(), (std::vector<std::int32_t>{1}));
}

TEST_F(SceneFixture, ClearingAsksTheFactoryToRemoveEveryEntity)
{
    registry.announce(2, 0x00100101);
    registry.announce(2, 0x00100102);
    EXPECT_EQ(scene.getEntityList().size(), 2u);
    scene.clearEntities();
    EXPECT_TRUE(scene.getEntityList().empty());
    EXPECT_EQ(findEntityByHandle(0x00100101), nullptr);
    EXPECT_EQ(findEntityByHandle(0x00100102), nullptr);
}

namespace
{
struct CountingListener : ISceneLoadListener
{
    void onSceneLoaded() override
    {
        ++calls;
        if (scene && late)
            scene->addLoadListener(late);
    }
    int calls = 0;
    GameScene* scene = nullptr;
    ISceneLoadListener* late = nullptr;
};
} // namespace

// Each listener hears one load; one added while they are told is dropped with the rest.
TEST_F(SceneFixture, LoadListenersAreToldOnceThenDropped)
{
    CountingListener first, second, late;
    first.scene = &scene;
    first.late = &late;
    scene.addLoadListener(&first);
    scene.addLoadListener(&first);
    scene.addLoadListener(&second);
    EXPECT_TRUE(scene.removeLoadListener(&second));
    EXPECT_FALSE(scene.removeLoadListener(&second));
    scene.addLoadListener(&second);
    scene.notifyLoadListeners();
    scene.notifyLoadListeners();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(late.calls, 0);
}

TEST_F(SceneFixture, VisibilityChangesSpareTheMainPlayerOnlyWhenAsked)
{
    MockEntity* player = registry.announce(1, 0x00100201, true);
    MockEntity* other = registry.announce(2, 0x00100202);
    registry.provider.setMainPlayer(player);
    scene.addEntity(0x999); // stale: passed over

    EXPECT_CALL(*player, setViewVisible(_)).Times(0);
    EXPECT_CALL(*other, setViewVisible(false)).Times(1);
    scene.setEntitiesVisible(0, 1);
    ::testing::Mock::VerifyAndClearExpectations(player);

    EXPECT_CALL(*player, setViewVisible(true)).Times(1);
    EXPECT_CALL(*other, setViewVisible(true)).Times(1);
    scene.setEntitiesVisible(1, 0);

    EXPECT_CALL(*player, refreshVisibility(_, _)).Times(0);
    EXPECT_CALL(*other, refreshVisibility(true, false)).Times(1);
    scene.refreshEntityVisibility(1, 0);

    registry.provider.setMainPlayer(nullptr);
    EXPECT_CALL(*other, refreshVisibility(_, _)).Times(0);
    EXPECT_EQ(scene.refreshEntityVisibility(1, 1), 0);
}

// The mask marks the cells with 0x10, 0x20 or 0x40 only, in the grid's own order, and equals
// what a cell-by-cell read gives.
TEST_F(SceneFixture, TheBlockMaskMarksTemporaryAndArchiveBlocks)
{
    const std::string name = addMap("mask", "....\n.x..\n..#.\n");
    std::vector<std::uint8_t> sent;
    EXPECT_CALL(registry.world, setBlockMaskBytes(_, 4, 3))
        .WillRepeatedly([&sent](const std::vector<std::uint8_t>& bytes, std::int32_t, std::int32_t) { sent = bytes; });
    ASSERT_TRUE(scene.loadScene(name.c_str()));
    std::vector<std::uint8_t> expected(12, 0);
    expected[1 + 4 * 1] = 15; // 0x21; the plain blocked cell (0) stays 0
    EXPECT_EQ(sent, expected);

    scene.getGrid()->setTempBlock(3, 0, 1);
    scene.getGrid()->addDynamicBlock(0, 2, 1); // 0x2 is not in the mask
    scene.updateSceneBlockMask();
    expected[3] = 15;
    EXPECT_EQ(sent, expected);
    std::vector<std::uint8_t> cellByCell(12, 0);
    for (std::int32_t x = 0; x < 4; ++x)
        for (std::int32_t y = 0; y < 3; ++y)
        {
            std::int32_t value = 0;
            scene.getGrid()->getCell(x, y, &value);
            cellByCell[x + 4 * y] = (value & 0x70) ? 15 : 0;
        }
    EXPECT_EQ(scene.buildBlockMask(), cellByCell);
}

TEST_F(SceneFixture, AnUnknownMapKeepsTheOldGrid)
{
    const std::string name = addMap("town", "....\n....\n");
    ASSERT_TRUE(scene.loadScene(name.c_str()));
    EXPECT_FALSE(scene.loadScene((dir.path / "World" / "nowhere").string().c_str()));
    EXPECT_EQ(scene.getGrid()->getWidth(), 4);
    EXPECT_EQ(scene.getGrid()->getHeight(), 2);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 0;
    EXPECT_TRUE(scene.findTilePath(0, 0, 3, 1, route, 1000, 1, 1, &cut));
    EXPECT_EQ(route.front().x, 3);
}

// The node file is looked up by the last piece of the grid's name.
TEST_F(SceneFixture, TheNodeFileIsNamedAfterTheLastPieceOfTheGridName)
{
    const NavBuilder::Picture cells = picture("....\n....\n");
    writeBytes(dir.path / "x" / "y" / "town", NavBuilder::mapArchive(cells));
    setSceneLog(&Client::instance());
    LineRecorder log;
    EXPECT_TRUE(scene.loadScene("x/y/town"));
    setSceneLog(nullptr);
    EXPECT_TRUE(log.saw("[HpaNodeData/data/town.data] 文件打开失败"));
    EXPECT_TRUE(log.saw("loadScene hpaLoad :"));
    EXPECT_TRUE(log.saw("loadScene hpaLoadEnd :"));
}

// Both planners route around the wall through its gap, goal first.
TEST_F(SceneFixture, BothPlannersRouteAroundWalls)
{
    const std::string name = addMap("walled", kWalled);
    ASSERT_TRUE(scene.loadScene(name.c_str()));
    for (bool hierarchical : {false, true})
    {
        std::vector<RoutePoint> route;
        std::uint8_t cut = 0;
        const bool found = hierarchical ? scene.findHpaPath(5, 10, 35, 10, route, 1000, 1, 1, &cut)
                                        : scene.findTilePath(5, 10, 35, 10, route, 1000, 1, 1, &cut);
        ASSERT_TRUE(found) << hierarchical;
        EXPECT_EQ(route.front().x, 35);
        EXPECT_EQ(route.back().x, 5);
        for (const RoutePoint& p : route)
            EXPECT_FALSE(scene.getGrid()->isBlocked(p.x, p.y)) << p.x << "," << p.y;
    }
}

// Map changes on this thread while another plans: a plan never sees a grid half rebuilt.
TEST_F(SceneFixture, MapChangesDuringPlansAreSafe)
{
    const std::string walled = addMap("walled", kWalled);
    const std::string open = addMap("open", std::string(20, '.') + "\n" + std::string(20, '.') + "\n");
    ASSERT_TRUE(scene.loadScene(walled.c_str()));
    std::atomic<bool> stop{false};
    std::atomic<int> plans{0};
    std::thread worker(
        [&]
        {
            while (!stop)
            {
                std::vector<RoutePoint> route;
                std::uint8_t cut = 0;
                if (scene.findHpaPath(1, 1, 18, 1, route, 1000, 1, 1, &cut))
                {
                    for (const RoutePoint& p : route)
                        ASSERT_TRUE(p.x >= 0 && p.x < 40 && p.y >= 0 && p.y < 20);
                }
                ++plans;
            }
        });
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(scene.loadScene((i % 2 ? walled : open).c_str()));
    stop = true;
    worker.join();
    EXPECT_GT(plans.load(), 0);
}

TEST_F(SceneFixture, DyingViewsAreReleasedOnceAllTogether)
{
    ::testing::NiceMock<MockGameLiving> a, b;
    scene.addDyingView(&a);
    scene.addDyingView(&a);
    scene.addDyingView(&b);
    scene.removeDyingView(&b);
    EXPECT_CALL(a, release()).Times(1);
    EXPECT_CALL(b, release()).Times(0);
    scene.releaseDyingViews();
    scene.releaseDyingViews();
}
