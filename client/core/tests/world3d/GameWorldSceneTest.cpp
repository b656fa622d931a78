#include "../mocks/MockHotKeyTargets.h"
#include "../mocks/MockedRegistry.h"
#include "FakeDisplayLayer.h"
#include "client/core/world3d/GameWorld3d.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/display/smallmap/SmallMap.h"
#include "engine/scene2d/resource/TransformInfo.h"

#include <filesystem>

#include <gmock/gmock.h>

using ::testing::Return;

namespace
{
// The world over the recording layer; picks answer the names a test sets.
class RecordingWorld : public GameWorld3d
{
public:
    RecordingWorld()
    {
        layer.op2d = &op;
        layer.renderer = &renderer;
        m_displayLayer = &layer;
    }
    ~RecordingWorld() { m_displayLayer = nullptr; }

    std::vector<std::string> pickObjectNames(std::int32_t left, std::int32_t top, std::int32_t right,
                                             std::int32_t bottom, std::uint32_t queryMask) override
    {
        pickRect = {left, top, right, bottom};
        pickMask = queryMask;
        return picked;
    }

    FakeDisplayLayer layer;
    RecordingScene2DOperator op;
    RecordingRenderer renderer;
    std::vector<std::string> picked;
    std::vector<std::int32_t> pickRect;
    std::uint32_t pickMask = 0;
};

struct WorldFixture : ::testing::Test
{
    WorldFixture() { world.setProvider(&registry.provider); }
    MockedRegistry registry;
    RecordingWorld world;
};
} // namespace

// The camera goes to the point less the world offset, (2, 0, 2) until one is set.
TEST_F(WorldFixture, TheSceneCameraTakesThePointLessTheOffset)
{
    EXPECT_EQ(world.focusSceneCamera(10, 0, 20, 1, 0), 0);
    EXPECT_EQ(world.op.camera, Ogre::Vector3(8, 0, 18));
    EXPECT_EQ(world.op.cameraFlags, std::make_pair(false, true));
    world.setWorldOffset(0, 0, 0);
    world.focusSceneCamera(10, 0, 20, 1, 1);
    EXPECT_EQ(world.op.camera, Ogre::Vector3(10, 0, 20));
}

// The operator loads the scene at the point with the loading window as its progress, which
// it holds only during the load.
TEST_F(WorldFixture, ScenesLoadAtTheirPointWithTheLoadingWindowAsProgress)
{
    EXPECT_CALL(registry.loading, setProgress(100.0f)).Times(1);
    EXPECT_EQ(world.loadScene2D("SampleTown", 20, 0, 21), 0);
    ASSERT_EQ(world.op.loads.size(), 1u);
    EXPECT_EQ(world.op.loads[0].first, "SampleTown");
    EXPECT_EQ(world.op.loads[0].second, Ogre::Vector3(20, 0, 21));
    EXPECT_NE(world.op.progressDuringLoad, nullptr);
    EXPECT_EQ(world.op.progress, nullptr);
    EXPECT_TRUE(world.op.layers.empty());
    world.unloadScene2D();
    EXPECT_EQ(world.op.unloads, 1);
}

// The first guide scene, in any letter case, shows or hides its four fire layers by the main
// player's guide flag; without a main player or its guide no layer is touched.
TEST_F(WorldFixture, GuideScenesFollowTheGuideFlag)
{
    world.loadScene2D("01XSYD_01.s2d", 1, 0, 1);
    EXPECT_TRUE(world.op.layers.empty());

    MockEntity* player = registry.announce(1, 0x00100301, true);
    registry.provider.setMainPlayer(player);
    world.loadScene2D("01XSYD_01.s2d", 1, 0, 1);
    EXPECT_TRUE(world.op.layers.empty());

    ::testing::NiceMock<MockNewGuildEntitySys> guide;
    player->attachSystem(&guide);
    EXPECT_CALL(guide, isGuideMode()).WillOnce(Return(true)).WillOnce(Return(false));
    world.loadScene2D("01XSYD_01.s2d", 1, 0, 1);
    const std::vector<std::pair<std::string, bool>> shown = {
        {"C_TX_dahuo", true}, {"C_TX_mubanranshaohuo", true}, {"C_TX_muban", true}, {"C_TX_heiban", true}};
    EXPECT_EQ(world.op.layers, shown);

    world.op.layers.clear();
    world.loadScene2D("01xsyd_02.S2D", 1, 0, 1);
    ASSERT_EQ(world.op.layers.size(), 4u);
    EXPECT_EQ(world.op.layers[0], std::make_pair(std::string("C_TX_huoceng"), false));

    world.op.layers.clear();
    world.loadScene2D("SampleTown", 1, 0, 1);
    EXPECT_TRUE(world.op.layers.empty());
}

TEST_F(WorldFixture, CursorPicturesNeedANameOrARegisteredId)
{
    const std::int32_t fail = GameWorld3d::E_FAIL_RESULT;
    EXPECT_EQ(world.setCursorImage(nullptr), fail);
    EXPECT_EQ(world.useCursorImage(7), fail);
    EXPECT_TRUE(world.renderer.cursors.empty());

    EXPECT_EQ(world.setCursorImage("hand.png"), 0);
    world.addCursorImage(7, "old.png", 0, 0, 1, 1);
    world.addCursorImage(7, "cursors.png", 32, 64, 24, 28);
    EXPECT_EQ(world.useCursorImage(7), 0);
    ASSERT_EQ(world.renderer.cursors.size(), 2u);
    EXPECT_EQ(world.renderer.cursors[0].textureName.toString(), "hand.png");
    EXPECT_EQ(world.renderer.cursors[0].width, 32);
    EXPECT_EQ(world.renderer.cursors[0].height, 32);
    const Ogre::CursorImage& used = world.renderer.cursors[1];
    EXPECT_EQ(used.textureName.toString(), "cursors.png");
    EXPECT_EQ(std::vector<std::int32_t>({used.left, used.top, used.width, used.height}),
              std::vector<std::int32_t>({32, 64, 24, 28}));
}

TEST_F(WorldFixture, BlockMasksReachTheSceneAsFifteens)
{
    const std::uint32_t values[6] = {0, 3, 0, 0, 0x20, 0};
    EXPECT_EQ(world.setBlockMask(3, 2, values), 0);
    EXPECT_EQ(world.op.block, (std::vector<std::uint8_t>{0, 15, 0, 0, 15, 0}));
    EXPECT_EQ(world.op.blockSize, std::make_pair(3, 2));
    std::int32_t cell = -1;
    EXPECT_EQ(world.pickEntityAtCell(&cell, 3, 4), 0);
    EXPECT_EQ(cell, 0);
    // The small map is not built: no conversion claims success.
    float x = 0, y = 0;
    EXPECT_EQ(world.mapToSmallMap(1, 2, &x, &y, "map.png"), GameWorld3d::E_FAIL_RESULT);
}

// Both ways go through the matrix of the named transform file; a file that is not there
// is the identity, and a matrix without an inverse refuses the way back.
TEST_F(WorldFixture, SmallMapConversionsUseTheImagesTransform)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korv_world_small_map";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Ogre::writeTransformInfo(Ogre::Matrix3(2, 0, 10, 0, 4, -8, 0, 0, 1), (folder / "town.xml").string()));
    ASSERT_TRUE(Ogre::writeTransformInfo(Ogre::Matrix3(1, 2, 0, 2, 4, 0, 0, 0, 1), (folder / "flat.xml").string()));
    Ogre::Ext::FileSystemArchiveFactory fileSystem;
    Ogre::Ext::ArchiveManager archives;
    archives.addArchiveFactory(&fileSystem);
    Ogre::BaseResourceGroupManager resources;
    resources.addResourceLocation(folder.string(), "FileSystem");
    Ogre::SmallMap map;
    world.op.smallMap = &map;

    float x = 0, y = 0;
    EXPECT_EQ(world.mapToSmallMap(3, 5, &x, &y, "town.xml"), 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(16.0f, 12.0f));
    EXPECT_EQ(world.smallMapToMap(&x, &y, 16, 12, "town.xml"), 0);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_EQ(world.mapToSmallMap(3, 5, &x, &y, "none.xml"), 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.0f, 5.0f));
    EXPECT_EQ(world.mapToSmallMap(1, 1, &x, &y, "flat.xml"), 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.0f, 6.0f));
    x = y = -1;
    EXPECT_EQ(world.smallMapToMap(&x, &y, 3, 6, "flat.xml"), GameWorld3d::E_FAIL_RESULT);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1.0f, -1.0f));
    EXPECT_EQ(world.mapToSmallMap(1, 1, nullptr, &y, "town.xml"), GameWorld3d::E_FAIL_RESULT);
    world.op.smallMap = nullptr;
    std::filesystem::remove_all(folder);
}

TEST(GameWorld3dPick, HandlesAreTheDecimalLastPieceOfTheName)
{
    const struct
    {
        const char* name;
        bool valid;
        std::uint32_t handle;
    } cases[] = {
        {"a:42", true, 42},      {"42", true, 42},       {"Mount:a:7", true, 7}, {"4294967295", true, 0xFFFFFFFFu},
        {"4294967296", false, 0}, {"a:x1", false, 0},     {"a:", false, 0},       {"", false, 0},
        {"-5", false, 0},        {"a:12b", false, 0},
    };
    for (const auto& c : cases)
    {
        std::uint32_t handle = 0;
        EXPECT_EQ(GameWorld3d::handleOfPickedName(c.name, handle), c.valid) << c.name;
        if (c.valid)
        {
            EXPECT_EQ(handle, c.handle) << c.name;
        }
    }
}

// Another player anywhere wins; else a logic object over the first entity; else the first
// name when it is short enough.
TEST_F(WorldFixture, PicksPreferPlayersThenLogicObjects)
{
    registry.announce(1, 0x00100401);
    registry.announce(2, 0x00100402);
    registry.announce(4, 0x00100403);
    const std::string player = "m:" + std::to_string(0x00100401), monster = "m:" + std::to_string(0x00100402),
                      object = "o:" + std::to_string(0x00100403);
    const struct
    {
        std::vector<std::string> hits;
        std::int32_t result;
        std::string name;
    } cases[] = {
        {{object, monster}, 0, object},
        {{monster, object}, 0, object},
        {{monster, object, player}, 0, player},
        {{monster}, 0, monster},
        {{"ground", monster}, 0, monster},
        {{"ground"}, 0, "ground"},
        {{"m:99999999999"}, 0, "m:99999999999"},
        {{std::string(70, 'g')}, 1, ""},
        {{}, 1, ""},
    };
    for (const auto& c : cases)
    {
        world.picked = c.hits;
        char buffer[64] = "";
        EXPECT_EQ(world.pickEntityName(100, 200, 64, buffer, sizeof buffer), c.result);
        EXPECT_EQ(std::string(buffer), c.name);
    }
    EXPECT_EQ(world.pickRect, (std::vector<std::int32_t>{92, 192, 108, 208}));
    EXPECT_EQ(world.pickMask, 0x800014u);

    // The copy stays inside the caller's buffer.
    world.picked = {object};
    char small[4] = "";
    EXPECT_EQ(world.pickEntityName(1, 1, 64, small, sizeof small), 0);
    EXPECT_EQ(std::string(small), "o:1");
}
