#include "../mocks/MockEntity.h"
#include "../mocks/MockScene.h"
#include "../../../../tessel/tests/support/TempFolder.h"
#include "client/core/frame/CDriverFrame.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "platform/window/NativeWindow.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <vector>

using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;
using ::testing::SetArgPointee;

namespace
{
struct CwdIn
{
    explicit CwdIn(const std::filesystem::path& p) : old(std::filesystem::current_path()) { std::filesystem::current_path(p); }
    ~CwdIn() { std::filesystem::current_path(old); }
    std::filesystem::path old;
};

// The worker's route results wait apart from the network's packets.
std::vector<std::uint8_t> popPacket(GlobalProvider& gp)
{
    std::vector<std::uint8_t> bytes;
    gp.popRouteResult(bytes);
    ReceivedPacket p;
    EXPECT_FALSE(gp.popReceivedPacket(p));
    return bytes;
}

std::vector<RoutePoint> routeOf(int n)
{
    std::vector<RoutePoint> r;
    for (int i = 0; i < n; ++i)
        r.push_back({100 + i, 200 + i});
    return r;
}
} // namespace

TEST(DriverFrame, ResolutionSettings)
{
    struct Case
    {
        const char* ini;
        int w;
        int h;
    } cases[] = {
        {"[UI]\nResolution = 1\n", 1440, 900},   {"[UI]\nResolution = 2\n", 1920, 1080},
        {"[UI]\nResolution = 3\n", 1024, 768},   {"[UI]\nResolution = abc\n", 1024, 768},
        {"[UI]\nWnd = 1\n", 1024, 768},          {nullptr, 1024, 768},
    };
    for (const auto& c : cases)
    {
        TempFolder tmp("frame");
        std::filesystem::path root(tmp.path());
        std::filesystem::create_directories(root / "config");
        if (c.ini)
            std::ofstream(root / "config" / "SysOperation.ini") << c.ini;
        CwdIn cwd(root);
        int w = 0, h = 0;
        CDriverFrame::readResolution(w, h);
        EXPECT_EQ(w, c.w) << (c.ini ? c.ini : "(no file)");
        EXPECT_EQ(h, c.h) << (c.ini ? c.ini : "(no file)");
    }
}

TEST(DriverFrame, DrainStopsAfterTwentyMillisecondsOfPackets)
{
    GlobalProvider gp;
    CDriverFrame frame(gp);
    std::uint32_t now = 0;
    frame.setTickSource([&] { return now; });

    struct Handler : Tessel::ObjectHandleBase<Handler>
    {
        std::uint32_t* clock = nullptr;
        std::vector<std::uint8_t> seen;
        std::int32_t onPacket(std::uint32_t, const void* data, std::int32_t len)
        {
            seen.push_back(static_cast<const std::uint8_t*>(data)[0]);
            EXPECT_EQ(len, 1);
            *clock += 15; // each packet takes 15 ms
            return 0;
        }
    } handler;
    handler.clock = &now;
    Tessel::ClientMsgServerDelegatePtr delegate(
        new Tessel::ClientMsgServerDelegateTemplate<Handler>(&Handler::onPacket, &handler));
    gp.getClientMsgServer()->subscribe(1036, &delegate);

    for (std::uint8_t i = 1; i <= 3; ++i)
        gp.pushReceivedPacket(ReceivedPacket{new std::uint8_t[1]{i}, 1});
    frame.drainReceivedPackets();
    EXPECT_EQ(handler.seen, (std::vector<std::uint8_t>{1, 2}));
    frame.drainReceivedPackets();
    EXPECT_EQ(handler.seen, (std::vector<std::uint8_t>{1, 2, 3}));
    gp.getClientMsgServer()->unsubscribe(1036, &delegate);
}

// The link error's text pointer is not cut to 32 bits on its way to the subscribers.
TEST(DriverFrame, LinkErrorTextKeepsItsFullAddress)
{
    const std::size_t size = 4096;
    void* page = ::mmap(reinterpret_cast<void*>(0x6F0000000000ull), size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    ASSERT_GT(reinterpret_cast<std::uintptr_t>(page), 0xFFFFFFFFull) << "the text must lie above 4 GiB";
    std::strcpy(static_cast<char*>(page), "connection lost");

    GlobalProvider gp;
    CDriverFrame frame(gp);
    gp.setRunning(true);
    struct Handler : Tessel::ObjectHandleBase<Handler>
    {
        std::vector<std::pair<const void*, std::int32_t>> seen;
        std::int32_t on(std::uint32_t, const void* data, std::int32_t len)
        {
            seen.emplace_back(data, len);
            return 0;
        }
    } handler;
    Tessel::ClientMsgServerDelegatePtr d1037(
        new Tessel::ClientMsgServerDelegateTemplate<Handler>(&Handler::on, &handler));
    gp.getClientMsgServer()->subscribe(ClientSocket::MsgLinkError, &d1037);
    Tessel::ClientMsgServerDelegatePtr d1035(
        new Tessel::ClientMsgServerDelegateTemplate<Handler>(&Handler::on, &handler));
    gp.getClientMsgServer()->subscribe(ClientSocket::MsgConnectFailed, &d1035);

    Platform::WindowMessage lost;
    lost.id = ClientSocket::MsgLinkError;
    lost.wParam = 10054;
    lost.lParam = reinterpret_cast<std::intptr_t>(page);
    frame.clientWindowProc(lost);
    Platform::WindowMessage failed;
    failed.id = ClientSocket::MsgConnectFailed;
    failed.wParam = reinterpret_cast<std::uintptr_t>(page);
    failed.lParam = 10061;
    frame.clientWindowProc(failed);
    ASSERT_EQ(handler.seen.size(), 2u);
    for (const auto& call : handler.seen)
    {
        EXPECT_EQ(call.first, page);
        EXPECT_STREQ(static_cast<const char*>(call.first), "connection lost");
    }
    EXPECT_EQ(handler.seen[0].second, 10054);
    EXPECT_EQ(handler.seen[1].second, 10061);
    gp.getClientMsgServer()->unsubscribe(ClientSocket::MsgLinkError, &d1037);
    gp.getClientMsgServer()->unsubscribe(ClientSocket::MsgConnectFailed, &d1035);
    gp.setRunning(false);
    ::munmap(page, size);
}

// The title the world-entry message sets is the window system's title too.
TEST(DriverFrame, MainWindowTitleReachesTheWindow)
{
    if (!std::getenv("DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TempFolder tmp("frame-title");
    CwdIn cwd(tmp.path());
    GlobalProvider gp;
    {
        CDriverFrame frame(gp);
        WindowParams params;
        params.title = "【Korvellin】";
        ASSERT_TRUE(frame.createMainWindow(params)) << Platform::NativeWindow::lastError();
        ASSERT_NE(frame.nativeWindow(), nullptr);
        EXPECT_EQ(frame.nativeWindow()->title(), u8"【Korvellin】");
        gp.setMainWindowTitle("【Korvellin】-阿木(游戏世界等级:12)-测试一区-1.0");
        EXPECT_EQ(frame.nativeWindow()->title(), u8"【Korvellin】-阿木(游戏世界等级:12)-测试一区-1.0");
        frame.nativeWindow()->destroy();
    }
    gp.setMainWindowTitle("after the frame"); // no window any more: only kept
    EXPECT_EQ(std::string(gp.getMainWindowTitle().c_str()), "after the frame");
}

TEST(PathWorker, RouteBecomesAMovementMessage)
{
    struct Case
    {
        int points;
        bool partial;
        std::int32_t firstPoint;
        std::vector<int> sent; // indexes of the route points in the message
    } cases[] = {
        {1, false, 0, {0}},       // one point: only that point
        {5, false, 4, {3, 4}},    // fewer than two left: the last two
        {5, false, 1, {1, 2, 3, 4}},
        {5, true, 3, {0, 1, 2, 3, 4}}, // partial routes start at 0
        {4, false, 3, {2, 3}},         // stop count 3 on 4 points keeps 2
        {2, false, 3, {0, 1}},         // on 2 points drops none
        {5, false, -4, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases)
    {
        GlobalProvider gp;
        NiceMock<MockEntity> player;
        player.props[0] = 0x00100007; // handle
        player.props[3] = 42;         // scene id
        NiceMock<MockGameScene> scene;
        gp.services().gameScene = &scene;
        gp.setMainPlayer(&player);
        EXPECT_CALL(scene, findHpaPath(1, 2, 30, 40, _, 1000, 1, 1, _))
            .WillOnce(DoAll(SetArgReferee<4>(routeOf(c.points)), SetArgPointee<8>(c.partial ? 1 : 0),
                            Return(true)));

        PathRequest req;
        req.sceneId = 42;
        req.fromX = 1;
        req.fromY = 2;
        req.toX = 30;
        req.toY = 40;
        req.flag = 9;
        req.firstPoint = c.firstPoint;
        gp.pushPathRequest(req);
        gp.servePathRequest();

        std::vector<std::uint8_t> expected = {2, 1, 0x07, 0x00, 0x10, 0x00, 13, 42, 0, 0, 0, 9,
                                              static_cast<std::uint8_t>(c.sent.size()), 0};
        for (int i : c.sent)
        {
            const std::int16_t x = static_cast<std::int16_t>(100 + i), y = static_cast<std::int16_t>(200 + i);
            expected.insert(expected.end(), {static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8),
                                             static_cast<std::uint8_t>(y & 0xFF), static_cast<std::uint8_t>(y >> 8)});
        }
        EXPECT_EQ(popPacket(gp), expected) << c.points << " points from " << c.firstPoint;
        gp.setMainPlayer(nullptr);
    }
}

TEST(PathWorker, StaleOrOrphanRequestsAreDropped)
{
    GlobalProvider gp;
    NiceMock<MockGameScene> scene;
    gp.services().gameScene = &scene;
    EXPECT_CALL(scene, findHpaPath).Times(0);

    PathRequest req;
    req.sceneId = 42;
    gp.pushPathRequest(req);
    gp.servePathRequest(); // no main player: dropped when taken
    EXPECT_TRUE(popPacket(gp).empty());

    NiceMock<MockEntity> player;
    player.props[0] = 0x00100007;
    player.props[3] = 43; // the scene changed since the request
    gp.setMainPlayer(&player);
    gp.pushPathRequest(req);
    gp.servePathRequest();
    EXPECT_TRUE(popPacket(gp).empty());
    PathRequest none;
    EXPECT_FALSE(gp.popPathRequest(none));
    gp.setMainPlayer(nullptr);
}

// The worker reads the player the main loop published, never the entity; the main loop hands
// the results to the main player's movement system only.
TEST(PathWorker, ReadsThePublishedPlayerAndResultsReachItsMovementSystem)
{
    GlobalProvider gp;
    NiceMock<MockGameScene> scene;
    gp.services().gameScene = &scene;
    NiceMock<MockEntity> player;
    player.props[0] = 0x00100007;
    player.props[3] = 42;
    gp.setMainPlayer(&player);
    NiceMock<MockEntityMoveSystem> move;
    ON_CALL(player, getSystem(1)).WillByDefault(Return(&move));
    ON_CALL(scene, findHpaPath).WillByDefault(DoAll(SetArgReferee<4>(routeOf(3)), Return(true)));

    PathRequest req;
    req.sceneId = 42;
    player.props[3] = 43; // not yet published: the worker still plans for 42
    gp.pushPathRequest(req);
    gp.servePathRequest();
    std::vector<std::uint8_t> planned;
    ASSERT_TRUE(gp.popRouteResult(planned));
    gp.pushRouteResult(planned);

    EXPECT_CALL(move, onRouteResult(_, 8 + 3 * 4))
        .WillOnce([](const void* payload, std::int32_t) { EXPECT_EQ(*static_cast<const std::uint8_t*>(payload), 13); });
    std::vector<std::uint8_t> stranger = planned;
    stranger[2] = 0x08; // another handle
    gp.pushRouteResult(stranger);
    gp.deliverRouteResults(); // publishes scene 43 too
    gp.pushPathRequest(req);
    gp.servePathRequest();
    EXPECT_FALSE(gp.popRouteResult(planned));
    gp.setMainPlayer(nullptr);
}

TEST(GlobalProviderStartup, ShutdownWithoutInitIsSafe)
{
    GlobalProvider gp;
    gp.shutdown();
    EXPECT_FALSE(gp.isRunning());
}

// Each loop turn draws one engine frame; the registry's shutdown ends the 3D world.
TEST(DriverFrame, EveryLoopTurnDrawsOneWorldFrame)
{
    GlobalProvider gp;
    NiceMock<MockGameWorld3d> world;
    gp.services().gameWorld3d = &world;
    CDriverFrame frame(gp);
    EXPECT_CALL(world, update()).Times(2);
    EXPECT_TRUE(frame.mainLoopTurn());
    EXPECT_TRUE(frame.mainLoopTurn());
    EXPECT_CALL(world, shutdown());
    gp.shutdown();
}
