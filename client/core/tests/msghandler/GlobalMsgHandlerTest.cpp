#include "../mocks/ByteWriter.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/entity/EntityEventId.h"
#include "platform/window/MessageQueue.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using ::testing::_;
using ::testing::FloatNear;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

namespace
{
struct EventLog : Tessel::ObjectHandleBase<EventLog>
{
    std::vector<std::pair<std::uint32_t, std::int32_t>> seen; // (event, first word)
    std::uint32_t current = 0;
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        std::int32_t first = 0;
        if (args && args->size >= 4)
            std::memcpy(&first, args->data, 4);
        seen.emplace_back(current, first);
        return 0;
    }
};

// Listens to one id of a server, noting the id with the call.
struct IdListener : Tessel::ObjectHandleBase<IdListener>
{
    IdListener(EventLog& log, std::uint32_t id) : log(log), id(id) {}
    EventLog& log;
    std::uint32_t id;
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        log.current = id;
        return log.onEvent(args);
    }
};

class GlobalMsgHandlerTest : public ::testing::Test
{
protected:
    GlobalMsgHandlerTest()
    {
        r.provider.registerMsgHandlers();
        PageManager::ClientCounter counter;
        counter.take = [] { return ClientExistNone; };
        counter.give = [] {};
        r.provider.pageManager().setClientCounter(counter);
        PageManager::PageMakers makers;
        makers.login = [this] { return loginPage = new NiceMock<MockLoginPage>; };
        makers.actor = [this] { return actorPage = new NiceMock<MockActorPage>; };
        makers.game = [this] { return gamePage = new NiceMock<MockGamePage>; };
        r.provider.pageManager().setPageMakers(makers);
        r.provider.initPageManager();
    }

    void handle(std::uint8_t subId, const Bytes& payload)
    {
        r.provider.getMsgHandlerTable()->dispatch(0, 0, subId, payload.data(),
                                                  static_cast<std::int32_t>(payload.size()));
    }
    void listen(Tessel::EventServer& server, std::uint32_t id)
    {
        listeners.emplace_back(new IdListener(events, id));
        Tessel::EventServerDelegatePtr holder(new Tessel::EventServerDelegateTemplate<IdListener>(
            &IdListener::onEvent, listeners.back().get()));
        server.subscribe(id, &holder);
    }
    MapInfo& addMap(std::int32_t id)
    {
        MapInfo& map = r.maps.maps[id];
        map.mapId = id;
        map.clientResource = "town.s2d";
        map.serverNavMesh = "town";
        map.sceneMusic = "town.ogg";
        return map;
    }
    static Bytes playerRecord(std::uint32_t handle) { return MockedRegistry::creationRecord(1, handle, 20); }

    MockedRegistry r;
    NiceMock<MockLoginPage>* loginPage = nullptr;
    NiceMock<MockActorPage>* actorPage = nullptr;
    NiceMock<MockGamePage>* gamePage = nullptr;
    EventLog events;
    std::vector<std::unique_ptr<IdListener>> listeners;
};
} // namespace

TEST_F(GlobalMsgHandlerTest, EnteringTheGameBuildsThePlayerAndAsksForItsSurroundings)
{
    addMap(9);
    r.onNewEntity = [](MockEntity& e)
    {
        e.props[4] = 9;
        e.props[5] = 30;
        e.props[6] = 40;
        e.texts[1] = "阿福";
    };
    r.provider.setServerName("华东一区");
    r.provider.setAccountName("acc");
    r.provider.setWorldLevel(5);
    listen(*r.provider.getEventServer(), CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATE);
    listen(*r.provider.getEventServer(), CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATED);
    {
        InSequence order;
        EXPECT_CALL(r.loading, update(20.0));
        EXPECT_CALL(r.scene, clearEntities());
        EXPECT_CALL(r.world, loadScene2D(StrEq("town.s2d"), 30, 0, 40));
        EXPECT_CALL(r.world, focusSceneCamera(30.0f, 0.0f, 40.0f, 1, 1));
        EXPECT_CALL(r.scene, loadScene(StrEq("town")));
        EXPECT_CALL(r.sound, play(StrEq("town.ogg")));
        EXPECT_CALL(r.scene, notifyLoadListeners());
    }
    EXPECT_CALL(r.gui, setVisible(StrEq("TmpCreateActor"), false));
    EXPECT_CALL(r.gui, setVisible(StrEq("TmpSelectActor"), false));
    r.provider.setLoginState(2);

    handle(8, playerRecord(0x00100005));
    ASSERT_NE(r.provider.getMainPlayer(), nullptr);
    EXPECT_EQ(r.scene.mapId, 9);
    EXPECT_EQ(events.seen,
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{{0, 0x00100005}, {10, 0x00100005}}));
    EXPECT_EQ(r.provider.getLoginState(), 0);
    ASSERT_EQ(r.socket.sent.size(), 1u);
    EXPECT_EQ(r.socket.sent[0], (Bytes{0x02, 0x28, 0x01, 0x00, 0x01, 0x00}));
    EXPECT_EQ(std::string(r.provider.getMainWindowTitle().c_str()),
              "【Korvellin】-华东一区(游戏世界等级:5)-acc-阿福");
}

TEST_F(GlobalMsgHandlerTest, EnteringAfterADropSendsNothingAndClearsTheDrop)
{
    r.provider.setDisconnected(true);
    r.provider.setLoginState(3);
    EXPECT_CALL(r.settings, toggleInterface());
    // The map is unknown: no events, windows stay; the title still names the player.
    EXPECT_CALL(r.gui, setVisible(_, _)).Times(0);
    handle(8, playerRecord(0x00100005));
    EXPECT_TRUE(r.socket.sent.empty());
    EXPECT_FALSE(r.provider.isDisconnected());
    EXPECT_EQ(r.provider.getLoginState(), 0);
}

TEST_F(GlobalMsgHandlerTest, EntitiesArriveAndLeave)
{
    listen(*r.provider.getEventServer(), CLIENT_EVENTID_GLOBAL_ENTITY_CREATE);
    for (std::uint32_t entity : {0x00100011u, 0x00100012u, 0x00100013u})
        handle(9, MockedRegistry::creationRecord(2, entity));
    EXPECT_EQ(events.seen.size(), 3u);
    EXPECT_EQ(events.seen[2].second, 0x00100013);

    // Three announced, two present: two leave and the message ends there.
    Bytes leave;
    put<std::uint16_t>(leave, 3);
    put<std::uint32_t>(leave, 0x00100011);
    put<std::uint32_t>(leave, 0x00100013);
    handle(10, leave);
    EXPECT_EQ(findEntityByHandle(0x00100011), nullptr);
    EXPECT_NE(findEntityByHandle(0x00100012), nullptr);
    EXPECT_EQ(findEntityByHandle(0x00100013), nullptr);
}

TEST_F(GlobalMsgHandlerTest, TheMapChangeMovesThePlayerAndLoadsTheMap)
{
    addMap(4);
    NiceMock<MockGameLiving> view;
    NiceMock<MockEntityMoveSystem> move;
    NiceMock<MockEntityTrafficSystem> traffic;
    r.onNewEntity = [&](MockEntity& e)
    {
        e.view = &view;
        e.systems = {&move, &traffic};
    };
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    {
        InSequence order;
        EXPECT_CALL(r.miniMap, showMazeCountdown(_));
        EXPECT_CALL(view, setPosition(12, 34));
        EXPECT_CALL(view, setDirection(3.0f));
        EXPECT_CALL(move, stopMoving(false, 100, true));
        EXPECT_CALL(traffic, stopBoatShake());
        EXPECT_CALL(r.miniMap, hideMazeTitle());
        EXPECT_CALL(r.scene, loadScene(StrEq("town")));
        EXPECT_CALL(r.scene, notifyLoadListeners());
        EXPECT_CALL(r.sound, play(StrEq("town.ogg")));
    }
    Bytes change;
    for (std::int32_t v : {4, 77, 12, 34, 3})
        put(change, v);
    handle(11, change);
    EXPECT_EQ(player->props[4], 4);
    EXPECT_EQ(player->props[3], 77);
    EXPECT_EQ(player->props[5], 12);
    EXPECT_EQ(r.scene.mapId, 4);

    LineRecorder log;
    change.pop_back();
    handle(11, change);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=20，实际长度=19."));
}

TEST_F(GlobalMsgHandlerTest, ChangingLineCopiesOnlyWhatThePayloadHolds)
{
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    LaunchInfo* info = r.provider.getLaunchInfo();
    info->value2 = 0x55555555;
    EXPECT_CALL(r.gui, exists(StrEq("TmpTestWeather"))).WillOnce(Return(true));
    EXPECT_CALL(r.gui, setProperty(StrEq("TmpTestWeather"), StrEq("EffectTemplate"), StrEq("")));

    handle(12, Bytes{1, 2, 3, 4});
    EXPECT_TRUE(player->released);
    EXPECT_EQ(r.provider.getMainPlayer(), nullptr);
    EXPECT_EQ(r.provider.getLoginState(), 2);
    EXPECT_EQ(info->value1, 0x04030201u);
    EXPECT_EQ(info->value2, 0x55555555u);
    ASSERT_EQ(r.socket.sent.size(), 1u);
    EXPECT_EQ(r.socket.sent[0], (Bytes{0x00, 0x1E}));
}

TEST_F(GlobalMsgHandlerTest, TheMazeNameLengthCannotReachPastThePayload)
{
    Bytes maze;
    put<std::uint32_t>(maze, 4);
    maze.insert(maze.end(), {'m', 'a', 'z', 'e'});
    put<std::int32_t>(maze, 90);
    EXPECT_CALL(r.miniMap, showMazeCountdown(_))
        .WillOnce(
            [](const MazeCountdown& c)
            {
                EXPECT_STREQ(c.name, "maze");
                EXPECT_EQ(c.seconds, 90);
                return true;
            });
    handle(17, maze);

    LineRecorder log;
    Bytes huge;
    put<std::uint32_t>(huge, 0xFFFFFFFFu);
    put<std::int32_t>(huge, 90);
    handle(17, huge);
    EXPECT_TRUE(log.saw("实际长度=8."));
}

TEST_F(GlobalMsgHandlerTest, FixedLengthMessagesRefuseOtherLengths)
{
    LineRecorder log;
    EXPECT_CALL(r.weather, setWeatherEnabled(_)).Times(0);
    handle(19, Bytes{1, 0});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=1，实际长度=2."));
    ::testing::Mock::VerifyAndClearExpectations(&r.weather);
    EXPECT_CALL(r.weather, setWeatherEnabled(1));
    handle(19, Bytes{1});

    EXPECT_CALL(*gamePage, onReselectReply(_, _)).Times(0);
    handle(24, Bytes{});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=1，实际长度=0."));
}

TEST_F(GlobalMsgHandlerTest, LeavingGoesBackToTheLogInPageOrQuits)
{
    // Neither line change nor return: byte 0 does nothing.
    EXPECT_CALL(*gamePage, setQuitting(_)).Times(0);
    handle(21, Bytes{0});

    r.provider.getPageManager()->switchTo(2);
    listen(*r.provider.getEventServer(), CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE);
    r.provider.setLoginState(2);
    handle(21, Bytes{0});
    EXPECT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(r.provider.getPageManager()->getCurrentPage(), loginPage);

    // Otherwise a quit flag ends the client.
    r.provider.setLoginState(0);
    EXPECT_CALL(*gamePage, setQuitting(true));
    handle(21, Bytes{1});
    Platform::WindowMessage quit;
    ASSERT_TRUE(Platform::MessageQueue::current().peek(quit));
    EXPECT_EQ(quit.id, Platform::MSG_QUIT);
}

TEST_F(GlobalMsgHandlerTest, PagesGetTheirMessages)
{
    EXPECT_CALL(*actorPage, onInGameLineList(_, 3));
    handle(18, Bytes{1, 2, 3});
    EXPECT_CALL(*gamePage, onReselectReply(_, 1));
    handle(24, Bytes{1});
    EXPECT_CALL(*gamePage, onDuplicateLogin(_, 2));
    handle(25, Bytes{'a', 0});
    EXPECT_CALL(*gamePage, onForcedOffline(_, 0));
    handle(32, Bytes{});
    EXPECT_CALL(r.loading, update(30.0));
    handle(33, Bytes{});
}

TEST_F(GlobalMsgHandlerTest, PositionFloatsBecomeCellsWithoutUndefinedConversions)
{
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    Bytes position;
    put<std::int32_t>(position, 3);
    put<std::uint32_t>(position, 8);
    put<std::uint32_t>(position, 88);
    put<float>(position, 12.9f);
    put<float>(position, std::numeric_limits<float>::quiet_NaN());
    put<std::int32_t>(position, 6);
    handle(26, position);
    EXPECT_EQ(player->props[5], 12);
    EXPECT_EQ(player->props[6], 0);
    EXPECT_EQ(player->props[8], 6);
    EXPECT_EQ(*r.provider.getCurrentLine(), 3);
}

TEST_F(GlobalMsgHandlerTest, ThePoseTurnsThePlayer)
{
    NiceMock<MockGameLiving> view;
    r.onNewEntity = [&](MockEntity& e) { e.view = &view; };
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    listen(player->events, CLIENT_EVENTID_ENTITY_TRANS_BEGIN);
    listen(player->events, CLIENT_EVENTID_ENTITY_TRANS_END);

    EXPECT_CALL(view, setDirection(FloatNear(0.0f, 1e-6f)));
    handle(27, Bytes{0, 3});
    EXPECT_CALL(view, setDirection(FloatNear(3.14f, 1e-5f)));
    handle(27, Bytes{0, 7});
    handle(27, Bytes{1, 7});
    ASSERT_EQ(events.seen.size(), 3u);
    EXPECT_EQ(events.seen[0].first, 60u);
    EXPECT_EQ(events.seen[2].first, 59u);
}

TEST_F(GlobalMsgHandlerTest, MicroBlogResultsCarryTheServicesCodes)
{
    const struct
    {
        std::int32_t service;
        std::string text;
        std::int32_t errorCode;
        std::int32_t returnCode;
        const char* line;
    } cases[] = {
        {1, "{\"errcode\":12,\"ret\":3", 12, 3, "tx send blog index:7,result:1,secondErrorCode:12,"},
        {0, "{\"other\":1}", 0, 0, "sina send blog index:7,result:1,secondErrorCode:0,"},
        {0, "", 0, 0, "sina send blog index:7,result:1,"},
        {2, "{\"errcode\":12", 0, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        Bytes result;
        for (std::int32_t v : {c.service, 1, 7, static_cast<std::int32_t>(c.text.size())})
            put(result, v);
        result.insert(result.end(), c.text.begin(), c.text.end());
        LineRecorder log;
        EXPECT_CALL(r.microBlog, onPostResult(c.service, 7, 1, c.errorCode, c.returnCode));
        handle(39, result);
        if (c.line)
            EXPECT_TRUE(log.saw(c.line)) << c.text;
        else
            EXPECT_FALSE(log.saw("send blog")) << c.text;
    }
}

TEST_F(GlobalMsgHandlerTest, TheWorldLevelGoesIntoTheTitle)
{
    r.provider.setServerName("s");
    r.provider.setAccountName("a");
    Bytes level;
    put<std::int32_t>(level, 5);
    level.insert(level.end(), {'1', '2', 0});
    handle(42, level);
    EXPECT_EQ(r.provider.getWorldLevel(), 5);
    EXPECT_EQ(std::string(r.provider.getMainWindowTitle().c_str()),
              "【Korvellin】-s-a-(游戏世界等级:5,下一等级12日0点开启)");

    // Without its terminator the date stays empty.
    level = Bytes();
    put<std::int32_t>(level, 6);
    level.insert(level.end(), {'1', '2'});
    handle(42, level);
    EXPECT_EQ(std::string(r.provider.getMainWindowTitle().c_str()),
              "【Korvellin】-s-a-(游戏世界等级:6,下一等级日0点开启)");
}
