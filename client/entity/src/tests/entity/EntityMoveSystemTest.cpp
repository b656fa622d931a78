#include "MoveSupport.h"
#include "client/entity/IModelCfg.h"
#include "client/scene/GridDirection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace
{
class EntityMoveSystemTest : public ::testing::Test, public MoveFixture
{
};

void expectPath(const std::vector<PathPoint>& actual, const std::vector<PathPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

float angleOf(int d)
{
    return static_cast<float>((d - 3) * 3.14 * 0.25);
}

Bytes lastSent(MockClientSocket& socket)
{
    return socket.sent.empty() ? Bytes{} : socket.sent.back();
}
} // namespace

TEST_F(EntityMoveSystemTest, ServerPathsAreWalkedFromWhereTheModelStands)
{
    struct Case
    {
        const char* what;
        PathPoint model;
        std::vector<PathPoint> server;
        std::vector<PathPoint> walked;
    } cases[] = {
        {"first point at the model: unchanged", {10.5f, 10.5f}, {{10.5f, 10.5f}, {12, 10}, {14, 10}},
         {{10.5f, 10.5f}, {12, 10}, {14, 10}}},
        {"two points in one cell, third a neighbour, line clear: the first dropped", {10.2f, 10.2f},
         {{10.5f, 10.5f}, {10.7f, 10.6f}, {11.5f, 10.5f}}, {{10.2f, 10.2f}, {11, 10}}},
        {"model elsewhere, line clear: first point replaced, the rest snapped", {9.3f, 10.4f},
         {{10.5f, 10.5f}, {12.6f, 10.7f}}, {{9.3f, 10.4f}, {12, 10}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Entity* wolf = npc(10, 10);
        setViewAt(*wolf, c.model.x, c.model.y);
        std::vector<Walk> walks;
        recordWalks(*wolf, walks);
        deliver(*wolf, serverPath(2.0f, c.server));
        ASSERT_EQ(walks.size(), 1u);
        expectPath(walks[0].points, c.walked);
        expectPath(moveOf(*wolf).currentPath(), c.walked);
        EXPECT_TRUE(wolf->hasState(EntityMoveSystem::MoveStateBit));
        registry.provider.entityFactory().removeEntity(Npc, false);
    }
}

TEST_F(EntityMoveSystemTest, ServerPathSpeedKeepsTheServersTime)
{
    Entity* wolf = npc(10, 10);
    setViewAt(*wolf, 9.5f, 10.0f);
    std::vector<Walk> walks;
    recordWalks(*wolf, walks);
    // Server: 4 cells at speed 2 = 2 s; client walks 4.5 cells in those 2 s.
    deliver(*wolf, serverPath(2.0f, {{10.0f, 10.0f}, {14.0f, 10.0f}}));
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_NEAR(walks[0].speed, 2.25f, 1e-4f);
    deliver(*wolf, serverPath(0.0f, {{9.5f, 10.0f}, {14.0f, 10.0f}}));
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_EQ(walks[1].speed, 0.0f);
}

TEST_F(EntityMoveSystemTest, BlockedLineDetoursThroughTheTilePlanner)
{
    for (int y = 0; y < 10; ++y)
        grid.block(12, y);
    Entity* wolf = npc(10, 5);
    std::vector<Walk> walks;
    recordWalks(*wolf, walks);
    // Goal first, as the planner answers.
    const std::vector<RoutePoint> detour = {{14, 5}, {13, 10}, {12, 10}, {11, 10}, {10, 5}};
    EXPECT_CALL(registry.scene, findTilePath(10, 5, 14, 5, _, 1000, 1, 1, _))
        .WillOnce(DoAll(SetArgReferee<4>(detour), Return(true)));
    deliver(*wolf, serverPath(1.0f, {{10.0f, 5.0f}, {14.0f, 5.0f}, {16.0f, 5.0f}}));
    ASSERT_EQ(walks.size(), 1u);
    const std::vector<PathPoint>& p = walks[0].points;
    ASSERT_GE(p.size(), 4u);
    EXPECT_NEAR(p.front().x, 10.5f, 1e-4f);
    EXPECT_NEAR(p.front().y, 5.5f, 1e-4f);
    // The detour's cells, then the server's points after the target.
    EXPECT_EQ(p[p.size() - 2].x, 14.0f);
    EXPECT_EQ(p.back().x, 16.0f);
    for (std::size_t i = 1; i < p.size(); ++i)
        EXPECT_FALSE(grid.isBlocked(static_cast<int>(p[i].x), static_cast<int>(p[i].y))) << i;
}

TEST_F(EntityMoveSystemTest, ServerPathOfOnePointStopsAndShortPathsReadOnlyTheirPayload)
{
    Entity* wolf = npc(10, 10);
    wolf->addState(EntityMoveSystem::MoveStateBit, false);
    EXPECT_CALL(viewOf(*wolf), movePath(_, _, _, _, _)).Times(0);
    EXPECT_CALL(viewOf(*wolf), stopMove()).Times(2);
    deliver(*wolf, serverPath(2.0f, {{11.0f, 10.0f}}));
    EXPECT_FALSE(wolf->hasState(EntityMoveSystem::MoveStateBit));
    // Claims 200 points and holds one: one point read, a stop again.
    Bytes cut = serverPath(2.0f, {{11.0f, 10.0f}});
    cut[5] = 200;
    deliver(*wolf, cut);
}

TEST_F(EntityMoveSystemTest, WrongLengthsAreRefusedAndChangeNothing)
{
    Entity* wolf = npc(10, 10);
    EntityMoveSystem& move = moveOf(*wolf);
    EXPECT_CALL(viewOf(*wolf), setDirection(_)).Times(0);
    EXPECT_CALL(viewOf(*wolf), setMoveSpeed(_)).Times(0);
    EXPECT_CALL(viewOf(*wolf), playAutoGroup(_)).Times(0);
    EXPECT_CALL(viewOf(*wolf), snapToCell(_, _)).Times(0);
    const struct
    {
        Bytes message;
        const char* line;
    } cases[] = {
        {{2, 3, 0x10, 0x04, 0x10, 0x04}, "数据长度不正确，需求长度=7，实际长度=6."},
        {{2, 3, 0x10, 0x04, 0x10, 0x04, 1, 0}, "数据长度不正确，需求长度=7，实际长度=8."},
        {{3, 1, 0, 0}, "数据长度不正确，需求长度=5，实际长度=4."},
        {{10}, "数据长度不正确，需求长度=2，实际长度=1."},
        {{11, 0, 0, 0x80, 0x3F, 0}, "数据长度不正确，需求长度=5，实际长度=6."},
        {{25, 1, 0, 0}, "数据长度不正确，需求长度=5，实际长度=4."},
        {{30, 1, 0}, "数据长度不正确，需求长度=5，实际长度=3."},
    };
    for (const auto& c : cases)
    {
        LineRecorder log;
        deliver(*wolf, c.message);
        EXPECT_TRUE(log.saw(c.line)) << c.line;
    }
    EXPECT_EQ(move.moveLimit(), 0u);
    EXPECT_EQ(move.moveSpeed(), 2.0f);
    EXPECT_EQ(wolf->getCellX(), 10);

    // Code 7 and codes without a handler touch nothing.
    for (const Bytes& m : {Bytes{7, 1, 2, 3}, Bytes{99, 0, 0, 0, 0}, Bytes{}})
        deliver(*wolf, m);
    EXPECT_EQ(move.moveLimit(), 0u);
    EXPECT_TRUE(registry.socket.sent.empty());
}

TEST_F(EntityMoveSystemTest, LimitTurnSpeedWalkEffectAndStateMask)
{
    Entity* wolf = npc(10, 10);
    EntityMoveSystem& move = moveOf(*wolf);
    Bytes limit{3};
    put(limit, std::uint32_t(0x14));
    deliver(*wolf, limit);
    EXPECT_EQ(move.moveLimit(), 0x14u);

    EXPECT_CALL(viewOf(*wolf), setDirection(::testing::FloatEq(angleOf(7))));
    deliver(*wolf, {10, 7});

    Bytes speed{11};
    put(speed, 3.5f);
    EXPECT_CALL(viewOf(*wolf), setMoveSpeed(3.5f));
    deliver(*wolf, speed);
    EXPECT_EQ(move.moveSpeed(), 3.5f);

    Bytes mask{1};
    put(mask, std::uint32_t(0x30));
    deliver(*wolf, mask, 79);
    EXPECT_EQ(wolf->getStateMask(), 0x30u);
    deliver(*wolf, {2, 0xFF, 0xFF, 0xFF, 0xFF}, 79); // code 2: not acted on
    deliver(*wolf, {1, 0xFF}, 79);                   // mask cut short
    EXPECT_EQ(wolf->getStateMask(), 0x30u);

    // Walk effect: mode 1 plays the row's second text and walks, mode 2 the fourth and runs.
    struct Models : IModelCfg
    {
        ModelCfgRecord query(std::int32_t id) override
        {
            ModelCfgRecord r;
            r.id = id;
            r.texts[1] = "WalkGroup";
            r.texts[3] = "RunGroup";
            return r;
        }
    } models;
    registry.provider.services().modelCfg = &models;
    Bytes effect{25};
    put(effect, std::uint32_t(2));
    EXPECT_CALL(viewOf(*wolf), playAutoGroup(::testing::StrEq("RunGroup")));
    deliver(*wolf, effect);
    EXPECT_EQ(move.walkMode(), 1);
    effect[1] = 1;
    EXPECT_CALL(viewOf(*wolf), playAutoGroup(::testing::StrEq("WalkGroup")));
    deliver(*wolf, effect);
    EXPECT_EQ(move.walkMode(), 0);
    effect[1] = 3;
    deliver(*wolf, effect);
    registry.provider.services().modelCfg = nullptr;
}

TEST_F(EntityMoveSystemTest, NpcStandFacesTheMainPlayerAndABattleStandIsIgnored)
{
    Entity* hero = mainPlayer(7, 5);
    Entity* wolf = npc(5, 5);
    Bytes stand{2, 1};
    put(stand, std::uint16_t(600));
    put(stand, std::uint16_t(550));
    put(stand, std::uint8_t(1));
    GridDirection toHero = 0;
    ASSERT_TRUE(calcGridDirection(5, 5, 7, 5, toHero));
    EXPECT_CALL(viewOf(*wolf), stopMove());
    EXPECT_CALL(viewOf(*wolf), setDirection(::testing::FloatEq(angleOf(toHero))));
    EXPECT_CALL(viewOf(*wolf), snapToCell(_, _)).Times(0);
    deliver(*wolf, stand);
    EXPECT_EQ(wolf->getPropInt(8, -1), toHero);
    EXPECT_EQ(wolf->getCellX(), 6);
    EXPECT_EQ(wolf->getCellY(), 5);
    EXPECT_EQ(moveOf(*wolf).getLastStopTime(), seconds);
    ::testing::Mock::VerifyAndClearExpectations(&viewOf(*wolf));

    // In the main player's own battle: the paths go, nothing else changes.
    deliver(*wolf, serverPath(1.0f, {{6.5f, 5.5f}, {9.0f, 5.0f}}));
    ASSERT_TRUE(moveOf(*wolf).isWalking());
    hero->getPropertySet()->setInt(9, 77);
    wolf->getPropertySet()->setInt(9, 77);
    EXPECT_CALL(viewOf(*wolf), stopMove()).Times(0);
    stand[2] = 0x20; // another cell
    deliver(*wolf, stand);
    EXPECT_FALSE(moveOf(*wolf).isWalking());
    EXPECT_EQ(wolf->getCellX(), 6);
    EXPECT_TRUE(wolf->hasState(EntityMoveSystem::MoveStateBit));
}

TEST_F(EntityMoveSystemTest, PlayerStandSnapsToTheCellAndTurns)
{
    mainPlayer(20, 20);
    RecordBuilder r = record(Entity::PlayerRecordSize, 1, 0x00100011, "other");
    r.section(1, Bytes(4, 0));
    Entity* other = announce(r);
    ASSERT_NE(other, nullptr);
    Bytes stand{2, 6};
    put(stand, std::uint16_t(1234));
    put(stand, std::uint16_t(999));
    put(stand, std::uint8_t(1));
    EXPECT_CALL(viewOf(*other), snapToCell(12, 9));
    EXPECT_CALL(viewOf(*other), setDirection(::testing::FloatEq(angleOf(6))));
    EXPECT_CALL(viewOf(*other), stopMove());
    deliver(*other, stand);
    EXPECT_EQ(other->getPropInt(8, -1), 6);
    EXPECT_EQ(other->getCellX(), 12);
    EXPECT_EQ(other->getCellY(), 9);
}

TEST_F(EntityMoveSystemTest, MainPlayerStopTellsTheServerWithTheCurrentDirection)
{
    Entity* hero = mainPlayer(3, 4);
    setViewAt(*hero, 3.25f, 4.75f);
    hero->getPropertySet()->setInt(8, 5);
    std::vector<Walk> walks;
    recordWalks(*hero, walks);
    EntityMoveSystem& move = moveOf(*hero);
    move.onRouteResult(routeResult(Scene, {{9, 4}, {3, 4}}).data(), 16);
    ASSERT_TRUE(move.isWalking());
    registry.socket.sent.clear();

    move.stopMoving(true, 100, true);
    Bytes expected{2, 0, 12};
    put(expected, Scene);
    put(expected, std::int8_t(5));
    put(expected, std::uint16_t(325));
    put(expected, std::uint16_t(475));
    EXPECT_EQ(lastSent(registry.socket), expected);
    EXPECT_FALSE(move.isWalking());

    // Limit bit 0x04: the stop returns before sending or clearing.
    Bytes limit{3};
    put(limit, std::uint32_t(0x04));
    deliver(*hero, limit);
    move.onRouteResult(routeResult(Scene, {{9, 4}, {3, 4}}).data(), 16); // refused: limited
    EXPECT_FALSE(move.isWalking());
    limit[1] = 0;
    deliver(*hero, limit);
    move.onRouteResult(routeResult(Scene, {{9, 4}, {3, 4}}).data(), 16);
    limit[1] = 4;
    deliver(*hero, limit);
    registry.socket.sent.clear();
    move.stopMoving(true, 2, true);
    EXPECT_TRUE(registry.socket.sent.empty());
    EXPECT_TRUE(move.isWalking());
}

TEST_F(EntityMoveSystemTest, CreationBlocksSetSpeedLimitAndPath)
{
    Bytes block;
    put(block, std::uint32_t(9000)); // server clock
    put(block, std::uint32_t(3));    // limit
    put(block, 4.5f);
    Entity* hero = mainPlayer(1, 1, block);
    EntityMoveSystem& move = moveOf(*hero);
    EXPECT_EQ(move.moveSpeed(), 4.5f);
    EXPECT_EQ(move.moveLimit(), 3u);
    EXPECT_EQ(move.serverTimeOffset(), 9000 - 5000);
    EXPECT_FALSE(move.isWalking());
    EXPECT_TRUE(move.pendingPath().empty());

    // Another entity walks its creation path once created.
    RecordBuilder r = record(Entity::NpcRecordSize, 2, Npc, "wolf");
    Bytes observer;
    put(observer, 1.5f);
    for (std::uint16_t v : {550, 550, 850, 550, 850})
        put(observer, v);
    r.section(1, observer);
    Entity::setViewMaker(
        [this](IEntity&) -> IGameLiving*
        {
            views.emplace_back(new ::testing::NiceMock<MockGameLiving>);
            EXPECT_CALL(*views.back(), setPosition(_, _)).Times(::testing::AnyNumber());
            EXPECT_CALL(*views.back(), setPosition(5, 5)).Times(::testing::AtLeast(1));
            EXPECT_CALL(*views.back(), movePath(_, 2, 1.5f, EntityMoveSystem::WalkAction, false));
            return views.back().get();
        });
    Entity* wolf = announce(r);
    ASSERT_NE(wolf, nullptr);
    expectPath(moveOf(*wolf).currentPath(), {{5.5f, 5.5f}, {8.5f, 5.5f}});
}

TEST_F(EntityMoveSystemTest, SplitRouteEndsTheFirstChunkAtEightPointsOrFourHundred)
{
    std::vector<PathPoint> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back({static_cast<float>(i), 0.0f});
    const struct
    {
        const char* what;
        std::vector<PathPoint> route;
        std::size_t first;
        std::size_t rest;
    } cases[] = {
        {"twelve one-cell steps", twelve, 8, 5},
        {"12 then 16 cells: 144 + 256", {{0, 0}, {12, 0}, {12, 16}, {13, 16}}, 3, 2},
        {"one 20-cell step", {{0, 0}, {20, 0}, {21, 0}}, 2, 2},
        {"short", {{0, 0}, {1, 0}}, 2, 0},
    };
    for (const auto& c : cases)
    {
        std::vector<PathPoint> first;
        std::vector<PathPoint> rest;
        EntityMoveSystem::splitRoute(c.route, first, rest);
        EXPECT_EQ(first.size(), c.first) << c.what;
        EXPECT_EQ(rest.size(), c.rest) << c.what;
        if (!rest.empty())
        {
            EXPECT_EQ(rest.front().x, first.back().x) << c.what;
        }
    }
}

TEST_F(EntityMoveSystemTest, LongRoutesGoOutInChunksStartedOnceInTheNextChunksCell)
{
    // Twelve one-cell steps that the line table keeps: it sees no further than one cell.
    PathPointLineHelper::instance().init(2);
    std::vector<RoutePoint> stairs;
    for (int i = 0; i < 12; ++i)
        stairs.push_back({2 + i, 2});
    Entity* hero = mainPlayer(2, 2);
    std::vector<Walk> walks;
    recordWalks(*hero, walks);
    EntityMoveSystem& move = moveOf(*hero);
    const Bytes result = routeResult(Scene, std::vector<RoutePoint>(stairs.rbegin(), stairs.rend()));
    move.onRouteResult(result.data(), static_cast<std::int32_t>(result.size()));
    ASSERT_EQ(walks.size(), 1u);
    ASSERT_EQ(walks[0].points.size(), 8u);
    ASSERT_EQ(move.pendingPath().size(), 5u);
    ASSERT_EQ(registry.socket.sent.size(), 1u);
    const Bytes& chunk = registry.socket.sent[0];
    ASSERT_EQ(chunk.size(), 9u + 8 * 4);
    EXPECT_EQ(chunk[2], 0);
    EXPECT_EQ(chunk[8], 8);
    std::uint16_t firstX = 0;
    std::memcpy(&firstX, chunk.data() + 9, 2);
    EXPECT_EQ(firstX, 250); // the model's x, times 100

    // Many movement events in P7's cell start the rest once.
    const RoutePoint p7 = stairs[7];
    setViewAt(*hero, p7.x + 0.5f, p7.y + 0.5f);
    for (int i = 0; i < 3; ++i)
        fireMoveEvent(*hero, 7, p7.x, p7.y);
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_EQ(walks[1].points.size(), 5u);
    EXPECT_EQ(registry.socket.sent.size(), 2u);
    EXPECT_TRUE(move.pendingPath().empty());

    // A short route while a remainder waits replaces the walk and drops it.
    move.onRouteResult(result.data(), static_cast<std::int32_t>(result.size()));
    ASSERT_FALSE(move.pendingPath().empty());
    const Bytes shortRoute = routeResult(Scene, {stairs[9], stairs[8], stairs[7]});
    move.onRouteResult(shortRoute.data(), static_cast<std::int32_t>(shortRoute.size()));
    EXPECT_TRUE(move.pendingPath().empty());
    EXPECT_EQ(walks.back().points.size(), 3u);
}

TEST_F(EntityMoveSystemTest, RouteResultsOfTheWrongLengthOrFromTheNetworkAreDropped)
{
    Entity* hero = mainPlayer(2, 2);
    EXPECT_CALL(viewOf(*hero), movePath(_, _, _, _, _)).Times(0);
    EntityMoveSystem& move = moveOf(*hero);
    Bytes result = routeResult(Scene, {{5, 2}, {4, 2}, {2, 2}});
    result.pop_back();
    LineRecorder log;
    move.onRouteResult(result.data(), static_cast<std::int32_t>(result.size()));
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=20，实际长度=19."));

    result = routeResult(Scene, {{5, 2}, {4, 2}, {2, 2}});
    deliver(*hero, result);
    EXPECT_TRUE(log.saw("route result from the network dropped"));
    const Bytes otherScene = routeResult(Scene + 1, {{5, 2}, {2, 2}});
    move.onRouteResult(otherScene.data(), static_cast<std::int32_t>(otherScene.size()));
    EXPECT_TRUE(registry.socket.sent.empty());
    EXPECT_FALSE(move.isWalking());
}

TEST_F(EntityMoveSystemTest, MoveRequestsAnswerWhetherARouteWasQueued)
{
    Entity* hero = mainPlayer(4, 4);
    EntityMoveSystem& move = moveOf(*hero);
    PathRequest request;
    EXPECT_FALSE(move.moveToPosition(9, 9, -1));
    EXPECT_FALSE(registry.provider.popPathRequest(request));
    EXPECT_FALSE(move.moveToPosition(4, 4)); // the own cell: nothing to plan
    EXPECT_FALSE(registry.provider.popPathRequest(request));

    ASSERT_TRUE(move.moveToPosition(4, 4, 0));
    ASSERT_TRUE(registry.provider.popPathRequest(request));
    EXPECT_EQ(request.sceneId, Scene);
    EXPECT_EQ(request.toX, 4);
    EXPECT_EQ(request.firstPoint, 0);

    ASSERT_TRUE(move.moveToPosition(10, 12));
    ASSERT_TRUE(registry.provider.popPathRequest(request));
    EXPECT_EQ(request.fromX, 4);
    EXPECT_EQ(request.toX, 10);
    EXPECT_EQ(request.toY, 12);

    Bytes limit{3};
    put(limit, std::uint32_t(1));
    deliver(*hero, limit);
    EXPECT_FALSE(move.moveToPosition(10, 12));

    // Standing on a blocked cell: refused, the server told (26, map id).
    limit[1] = 0;
    deliver(*hero, limit);
    hero->getPropertySet()->setInt(4, 1001);
    grid.block(4, 4);
    EXPECT_FALSE(move.moveToPosition(10, 12));
    Bytes blocked{2, 0, 26};
    put(blocked, std::uint32_t(1001));
    EXPECT_EQ(lastSent(registry.socket), blocked);

    // 27 puts the player back on a free cell.
    Bytes reset{27};
    put(reset, std::int32_t(1001));
    put(reset, std::int32_t(6));
    put(reset, std::int32_t(7));
    EXPECT_CALL(viewOf(*hero), snapToCell(6, 7));
    deliver(*hero, reset);
    EXPECT_EQ(hero->getCellX(), 6);
    EXPECT_EQ(hero->getCellY(), 7);
}

TEST_F(EntityMoveSystemTest, AutomaticEncounterPicksTargetsAroundItsCentre)
{
    Entity* hero = mainPlayer(2, 2);
    EntityMoveSystem& move = moveOf(*hero);
    move.toggleAutoEncounter(); // no encounters left
    EXPECT_FALSE(move.autoEncounter());
    EXPECT_TRUE(registry.socket.sent.empty());

    hero->getPropertySet()->setInt(290, 5);
    hero->getPropertySet()->setInt(12, 8);
    ::testing::NiceMock<MockRegionData> region(8, 1, 1, 0, false);
    ON_CALL(registry.regions, getRegion(8)).WillByDefault(Return(&region));
    move.toggleAutoEncounter();
    ASSERT_TRUE(move.autoEncounter());
    EXPECT_EQ(lastSent(registry.socket), (Bytes{2, 0, 28, 1}));

    // Centre (2, 2), even side draws: 2 - 3 - 0 = -1 becomes 1.
    draws = {0, 0, 0, 0};
    move.onTimer(EntityMoveSystem::EncounterTimer);
    PathRequest request;
    ASSERT_TRUE(registry.provider.popPathRequest(request));
    EXPECT_EQ(request.toX, 1);
    EXPECT_EQ(request.toY, 1);

    // Seeded draws from a far centre: every target 3 to 5 cells away on each axis.
    move.toggleAutoEncounter();
    place(*hero, 30, 30);
    move.toggleAutoEncounter();
    std::mt19937 seeded(7);
    for (int i = 0; i < 40; ++i)
    {
        for (int k = 0; k < 4; ++k)
            draws.push_back(seeded());
        move.onTimer(EntityMoveSystem::EncounterTimer);
        ASSERT_TRUE(registry.provider.popPathRequest(request));
        const int dx = std::abs(request.toX - 30);
        const int dy = std::abs(request.toY - 30);
        EXPECT_TRUE(dx >= 3 && dx <= 5 && dy >= 3 && dy <= 5) << request.toX << "," << request.toY;
    }
    deliver(*hero, {29});
    EXPECT_FALSE(move.autoEncounter());
    Bytes count{30};
    put(count, std::int32_t(4));
    deliver(*hero, count);
    EXPECT_EQ(hero->getPropInt(290, 0), 4);
}

TEST_F(EntityMoveSystemTest, TimeQueryAnswersTheServerClockEstimate)
{
    Bytes block;
    put(block, std::uint32_t(100000));
    put(block, std::uint32_t(0));
    put(block, 1.0f);
    Entity* hero = mainPlayer(2, 2, block);
    registry.socket.sent.clear();
    milliseconds = 6000; // 1 s after creation
    deliver(*hero, {15});
    Bytes expected{2, 0, 16};
    put(expected, std::uint32_t(101000));
    ASSERT_EQ(registry.socket.sent.size(), 1u);
    EXPECT_EQ(registry.socket.sent[0], expected);
    EXPECT_EQ(registry.provider.getTimeSyncRecord()->value, 0);
    EXPECT_EQ(registry.provider.getTimeSyncRecord()->seconds, registry.provider.getOnlineSeconds());
    EXPECT_EQ(moveOf(*hero).sendMoveOption(3), 1);
    EXPECT_EQ(lastSent(registry.socket), (Bytes{2, 0, 9, 3}));
}

TEST(EntityMoveWire, CoordinatesAreHeldInSixteenBits)
{
    const struct
    {
        float value;
        std::uint16_t wire;
    } cases[] = {{0.0f, 0}, {12.345f, 1234}, {327.67f, 32767}, {400.0f, 40000}, {655.34f, 65534},
                 {700.0f, 65535}, {-3.0f, 0}, {std::nanf(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EntityMoveSystem::toWire(c.value), c.wire) << c.value;
}

TEST_F(EntityMoveSystemTest, LinesAreWalkableUntilAWallCrossesThemOrTheSceneHasNoGrid)
{
    for (int y = 0; y < 10; ++y)
        grid.block(12, y);
    Entity* wolf = npc(10, 5);
    struct Case
    {
        EntityGroundPoint a, b;
        bool walkable;
    } cases[] = {
        {{10.5f, 5.5f}, {11.9f, 8.2f}, true},   // beside the wall
        {{10.5f, 5.5f}, {14.5f, 5.5f}, false},  // through it
        {{10.5f, 12.5f}, {14.5f, 12.5f}, true}, // below its end
        {{10.5f, 5.5f}, {3.0e9f, 5.5f}, false}, // no cell holds the point
    };
    for (const Case& c : cases)
        EXPECT_EQ(wolf->isLineWalkable(c.a, c.b), c.walkable) << c.a.x << "," << c.a.y << " → " << c.b.x;

    ON_CALL(registry.scene, getGrid()).WillByDefault(Return(nullptr));
    EXPECT_FALSE(wolf->isLineWalkable({10.5f, 12.5f}, {14.5f, 12.5f}));
}
