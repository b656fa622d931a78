// Automatic walks across maps with the entities, the scene, the movement and the
// team and interaction systems as doubles; the map units are the real table.
#include "../../../../../tessel/tests/support/TableTestSupport.h"
#include "mocks/LineRecorder.h"
#include "mocks/MockedRegistry.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/scenesystems/navigation/AutoPathFinding.h"
#include "client/entity/EntityEventId.h"
#include "client/scene/ILogicObjSystem.h"
#include "client/entity/IEntityTeamSystem.h"
#include "client/social/IMutualSystem.h"
#include "client/tables/IGlobalCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/ui/IMainPlayerWorldMap.h"
#include "mocks/MockHotKeyTargets.h"
#include "tessel/property/CPropertySet.h"

#include <gmock/gmock.h>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

namespace
{
class MockTeamSystem : public MockSystemOf<IEntityTeamSystem>
{
public:
    MockTeamSystem() : MockSystemOf(4) { ON_CALL(*this, getMemberState(_)).WillByDefault(Return(1)); }
    MOCK_METHOD(std::int32_t, getMemberState, (std::int32_t playerId), (override));
    MOCK_METHOD(std::int32_t, findMember, (std::int32_t handle), (override));
};

class MockMutualSystem : public MockSystemOf<IMutualSystem>
{
public:
    MockMutualSystem() : MockSystemOf(41) {}
    MOCK_METHOD(bool, requestInteraction, (std::int32_t entityHandle, std::int32_t objectArgument), (override));
};

class MockLogicObjSystem : public MockSystemOf<ILogicObjSystem>
{
public:
    MockLogicObjSystem() : MockSystemOf(21) {}
    MOCK_METHOD(bool, canOperate, (), (override));
    MOCK_METHOD(std::uint16_t, getOperatingRange, (), (override));
    MOCK_METHOD(bool, operate, (), (override));
};

using MockWorldMap = MockMainPlayerWorldMap;

struct FakeGlobalCfg : IGlobalCfg
{
    Tessel::CPropertySet& getProperties() override { return properties; }
    bool create(const char*) override { return true; }
    Tessel::CPropertySet properties;
};

struct Walk
{
    float x;
    float y;
    std::int32_t autoFlag;
    std::int32_t stopShort;
    bool operator==(const Walk& o) const
    {
        return x == o.x && y == o.y && autoFlag == o.autoFlag && stopShort == o.stopShort;
    }
};

const std::uint32_t kPlayer = 0x00100005;

struct AutoPathTest : ::testing::Test
{
    AutoPathTest()
    {
        // Unit 1: 10 -> 20 -> 30 (exit cells (11, 1) and (21, 2)), its medium NPC 5001 on
        // map 20 at (7, 8); unit 2: map 50.
        units.initFrom(writeFile(dir.path / "mapUint.csv", "地图单元ID,媒介实体ID,媒介实体坐标\nint,int,string\n"
                                                           "1,5001,20#7#8\n2,5002,50#1#1\n")
                           .c_str());
        addMap(10, 1, {{20, 11, 1}});
        addMap(20, 1, {{30, 21, 2}, {10, 3, 3}});
        addMap(30, 1, {});
        addMap(50, 2, {});
        r.provider.services().mapUnitMgr = &units;
        r.provider.services().globalCfg = &settings;
        settings.properties.setInt(AutoPathFinding::InteractionRangeKey, 6);
        ON_CALL(move, checkActorIsInBlockTile()).WillByDefault(Return(true));
        ON_CALL(r.windows, getMainPlayerWorldMap()).WillByDefault(Return(&worldMap));

        r.onNewEntity = [this](MockEntity& e) {
            if (!player)
            {
                e.view = &view;
                e.systems = {&move, &team, &mutual};
                ON_CALL(e, requestMoveTo(_, _, _))
                    .WillByDefault([this](const EntityGroundPoint& p, std::uint8_t autoFlag, std::int32_t stopShort) {
                        walks.push_back(Walk{p.x, p.y, autoFlag, stopShort});
                        return true;
                    });
            }
        };
        walker.subscribeEvents();
        player = r.announce(1, kPlayer, true);
        r.provider.getEventServer()->fire(CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATE, nullptr);
        place(*player, 10, 20, 20);
    }
    ~AutoPathTest() override { walker.unsubscribeEvents(); }

    void addMap(std::int32_t mapId, std::int32_t unitId, std::vector<MapExit> exits)
    {
        auto node = std::make_unique<ST_MapRelateInfo>();
        node->unitId = unitId;
        node->exits = std::move(exits);
        units.getMapNodeTable()[mapId] = std::move(node);
    }
    static void place(MockEntity& e, std::int32_t map, std::int32_t x, std::int32_t y)
    {
        e.props[4] = map;
        e.props[5] = x;
        e.props[6] = y;
    }
    // An NPC (id 900 unless told) on the player's map, in the scene's list.
    MockEntity* npc(std::int32_t x, std::int32_t y, std::int32_t id = 900, std::uint8_t kind = 2)
    {
        MockEntity* e = r.announce(kind, 0x00100010 + static_cast<std::uint32_t>(r.scene.entityList.size()));
        place(*e, player->props[4], x, y);
        e->props[kind == 2 ? 150 : 151] = id;
        r.scene.entityList.push_back(e->props[0]);
        return e;
    }
    void fire(std::uint32_t event) { player->events.fire(event, nullptr); }

    TempDir dir;
    LineRecorder log;
    MockedRegistry r;
    MapUnitMgr units;
    FakeGlobalCfg settings;
    NiceMock<MockGameLiving> view;
    NiceMock<MockEntityMoveSystem> move;
    NiceMock<MockTeamSystem> team;
    NiceMock<MockMutualSystem> mutual;
    NiceMock<MockWorldMap> worldMap;
    std::vector<Walk> walks;
    MockEntity* player = nullptr;
    AutoPathFinding walker{r.provider};
};
} // namespace

TEST_F(AutoPathTest, TheOwnCellArrivesAtOnceWithoutAWalk)
{
    EXPECT_TRUE(walker.findPath(10, 20, 20, 0));
    EXPECT_TRUE(walks.empty());
    EXPECT_FALSE(walker.isRunning());
    EXPECT_TRUE(walker.getRoute().empty());
}

TEST_F(AutoPathTest, ANearTargetIsMetWithoutAWalkWhenInRange)
{
    struct Case
    {
        std::int32_t npcX;
        std::int32_t range;
        bool met;
    } cases[] = {{25, 6, true}, {25, 3, false}, {33, 20, false}};
    for (const Case& c : cases)
    {
        r.scene.entityList.clear();
        walks.clear();
        settings.properties.setInt(AutoPathFinding::InteractionRangeKey, c.range);
        MockEntity* target = npc(c.npcX, 20);
        if (c.met)
        {
            EXPECT_CALL(mutual, requestInteraction(target->props[0], 0));
            // Five columns on: code 3, the yaw (3 - 3) * 3.14 / 4.
            EXPECT_CALL(view, setDirection(::testing::FloatEq(0.0f)));
            EXPECT_CALL(move, stopMoving(true, 3, true));
        }
        else
            EXPECT_CALL(mutual, requestInteraction(_, _)).Times(0);
        EXPECT_TRUE(walker.findPathToTarget(10, c.npcX, 20, 0, 900, 0)) << c.npcX;
        if (c.met)
            EXPECT_TRUE(walks.empty());
        else
            EXPECT_EQ((std::vector<Walk>{{static_cast<float>(c.npcX), 20.0f, 1, 2}}), walks) << c.npcX;
        EXPECT_EQ(!c.met, walker.isRunning());
        ::testing::Mock::VerifyAndClearExpectations(&mutual);
        ::testing::Mock::VerifyAndClearExpectations(&move);
        walker.stop();
    }
}

TEST_F(AutoPathTest, TransfersShortenTheRouteAndAnUnexpectedMapHalts)
{
    ASSERT_TRUE(walker.findPath(30, 5, 6, 0));
    EXPECT_EQ((std::vector<std::int32_t>{10, 20, 30}), walker.getRoute());
    EXPECT_EQ((std::vector<Walk>{{11.0f, 1.0f, 1, 0}}), walks);

    place(*player, 20, 3, 3);
    fire(CLIENT_EVENTID_ENTITY_TRANS_END);
    EXPECT_EQ((std::vector<std::int32_t>{20, 30}), walker.getRoute());
    EXPECT_EQ((Walk{21.0f, 2.0f, 1, 0}), walks.back());

    EXPECT_CALL(move, stopMoving(false, 100, true));
    place(*player, 99, 3, 3);
    fire(CLIENT_EVENTID_ENTITY_TRANS_END);
    EXPECT_FALSE(walker.isRunning());
    EXPECT_TRUE(walker.getRoute().empty());
}

TEST_F(AutoPathTest, TheLastMapWalksToTheDestinationAndArrivesWithinThreeCells)
{
    ASSERT_TRUE(walker.findPath(20, 30, 30, 0));
    place(*player, 20, 3, 3);
    fire(CLIENT_EVENTID_ENTITY_TRANS_END);
    EXPECT_EQ((Walk{30.0f, 30.0f, 1, 0}), walks.back());

    player->viewAt[5] = 26.5f; // 3.5 cells short: still walking
    player->viewAt[6] = 30.0f;
    fire(CLIENT_EVENTID_ENTITY_MOVE_END);
    EXPECT_TRUE(walker.isRunning());
    player->viewAt[5] = 27.0f;
    fire(CLIENT_EVENTID_ENTITY_MOVE_END);
    EXPECT_FALSE(walker.isRunning());
}

TEST_F(AutoPathTest, AnotherUnitEndsAtTheMediumNpc)
{
    ASSERT_TRUE(walker.findPath(50, 1, 1, 0));
    EXPECT_EQ((std::vector<std::int32_t>{10, 20}), walker.getRoute());
    EXPECT_TRUE(walker.hasTarget());
    EXPECT_EQ(0, walker.getTargetKind());
    EXPECT_EQ(5001, walker.getTargetId());
    EXPECT_EQ(7.0f, walker.getDestination().x);
    EXPECT_EQ(8.0f, walker.getDestination().y);

    // On map 20 beside the medium: the player talks to it and the walk ends.
    place(*player, 20, 3, 3);
    MockEntity* medium = npc(7, 8, 5001);
    fire(CLIENT_EVENTID_ENTITY_TRANS_END);
    EXPECT_EQ((Walk{7.0f, 8.0f, 1, 0}), walks.back());
    EXPECT_CALL(mutual, requestInteraction(medium->props[0], 0));
    // One column past it: turned back towards it (code 7).
    EXPECT_CALL(move, stopMoving(true, 7, true));
    place(*player, 20, 8, 8);
    fire(CLIENT_EVENTID_ENTITY_MOVE_END);
    EXPECT_FALSE(walker.isRunning());
}

TEST_F(AutoPathTest, ABattlePausesTheWalkAndItResumesAfterwards)
{
    ASSERT_TRUE(walker.findPath(30, 5, 6, 0));
    walks.clear();
    EXPECT_CALL(r.timeAxis, setTimer(0, static_cast<Tessel::ITimerSink*>(&walker), 300, StrEq("AutoPathFinding"), 1));
    fire(CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE);
    EXPECT_TRUE(walker.isRunning());
    walker.onTimer(0);
    EXPECT_EQ((std::vector<Walk>{{11.0f, 1.0f, 1, 0}}), walks);

    // Dead when the battle ends: the walk ends, no timer.
    EXPECT_CALL(r.timeAxis, setTimer(_, _, _, _, _)).Times(0);
    player->props[13] = 1;
    fire(CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE);
    EXPECT_FALSE(walker.isRunning());
}

TEST_F(AutoPathTest, RefusedRequestsCancelTheEarlierWalk)
{
    struct Case
    {
        const char* what;
        std::function<void()> set;
        std::function<void()> undo;
        bool earlierKept;
    } cases[] = {
        {"battle", [&] { player->props[9] = 7; }, [&] { player->props[9] = 0; }, false},
        {"dead", [&] { player->props[13] = 1; }, [&] { player->props[13] = 0; }, false},
        {"member", [&] { ON_CALL(team, getMemberState(kPlayer)).WillByDefault(Return(2)); },
         [&] { ON_CALL(team, getMemberState(_)).WillByDefault(Return(1)); }, false},
        {"no team", [&] { player->systems = {&move, &mutual}; },
         [&] { player->systems = {&move, &team, &mutual}; }, false},
        // The blocked-cell check comes before the earlier walk is cancelled.
        {"blocked", [&] { ON_CALL(move, checkActorIsInBlockTile()).WillByDefault(Return(false)); },
         [&] { ON_CALL(move, checkActorIsInBlockTile()).WillByDefault(Return(true)); }, true},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(walker.findPath(30, 5, 6, 0)) << c.what;
        walks.clear();
        c.set();
        EXPECT_FALSE(walker.findPath(20, 5, 5, 0)) << c.what;
        EXPECT_FALSE(walker.findPathToTarget(10, 22, 20, 0, 900, 0)) << c.what;
        EXPECT_TRUE(walks.empty()) << c.what;
        EXPECT_EQ(c.earlierKept, walker.isRunning()) << c.what;
        c.undo();
        walker.stop();
    }
}

TEST_F(AutoPathTest, ALogicObjectIsFacedAndOperatedOnArrival)
{
    NiceMock<MockLogicObjSystem> object;
    ON_CALL(object, canOperate()).WillByDefault(Return(true));
    ON_CALL(object, getOperatingRange()).WillByDefault(Return(2));
    MockEntity* target = npc(40, 20, 77, 4);
    target->systems = {&object};
    ASSERT_TRUE(walker.findPathToTarget(10, 40, 20, 1, 77, 0));
    EXPECT_EQ((std::vector<Walk>{{40.0f, 20.0f, 1, 2}}), walks);

    {
        ::testing::InSequence order;
        EXPECT_CALL(move, stopMoving(true, 3, true));
        EXPECT_CALL(object, operate());
    }
    player->viewAt[5] = 38.0f;
    player->viewAt[6] = 20.0f;
    player->props[5] = 38;
    fire(CLIENT_EVENTID_ENTITY_MOVE_END);
    EXPECT_FALSE(walker.isRunning());
}

TEST_F(AutoPathTest, ALineChangeStopsAndHidesThePath)
{
    ASSERT_TRUE(walker.findPath(30, 5, 6, 0));
    EXPECT_CALL(worldMap, hidePath());
    r.provider.getEventServer()->fire(CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE, nullptr);
    EXPECT_FALSE(walker.isRunning());

    ON_CALL(r.windows, getMainPlayerWorldMap()).WillByDefault(Return(nullptr));
    r.provider.getEventServer()->fire(CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE, nullptr);
    EXPECT_TRUE(log.saw("AutoPathFinding::onGoToOtherLine no world map window"));
}

TEST_F(AutoPathTest, ThePlayerEventsFollowTheMainPlayer)
{
    for (std::uint32_t event :
         {CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, CLIENT_EVENTID_ENTITY_TRANS_END, CLIENT_EVENTID_ENTITY_MOVE_END})
        EXPECT_EQ(1u, player->events.subscriberCount(event)) << event;
    ASSERT_TRUE(walker.findPath(30, 5, 6, 0));
    r.provider.getEventServer()->fire(CLIENT_EVENTID_GLOBAL_MAINPLAYER_DESTROY, nullptr);
    EXPECT_FALSE(walker.isRunning());
    for (std::uint32_t event :
         {CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, CLIENT_EVENTID_ENTITY_TRANS_END, CLIENT_EVENTID_ENTITY_MOVE_END})
        EXPECT_EQ(0u, player->events.subscriberCount(event)) << event;
}
