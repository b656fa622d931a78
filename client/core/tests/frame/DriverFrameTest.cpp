#include "../mocks/MockEntity.h"
#include "../mocks/MockScene.h"
#include "../support/TempFolder.h"
#include "client/core/frame/CDriverFrame.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace
{
struct CwdIn
{
    explicit CwdIn(const std::filesystem::path& p) : old(std::filesystem::current_path()) { std::filesystem::current_path(p); }
    ~CwdIn() { std::filesystem::current_path(old); }
    std::filesystem::path old;
};

std::vector<std::uint8_t> popPacket(GlobalProvider& gp)
{
    ReceivedPacket p;
    if (!gp.popReceivedPacket(p))
        return {};
    std::vector<std::uint8_t> bytes(p.data, p.data + p.length);
    delete[] p.data;
    return bytes;
}

std::vector<IGameScene::RoutePoint> routeOf(int n)
{
    std::vector<IGameScene::RoutePoint> r;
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
        EXPECT_CALL(scene, findPath(1, 2, 30, 40, _, 1000, 1, 1, _))
            .WillOnce(DoAll(SetArgReferee<4>(routeOf(c.points)), SetArgReferee<8>(c.partial), Return(true)));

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
    EXPECT_CALL(scene, findPath).Times(0);

    PathRequest req;
    req.sceneId = 42;
    gp.pushPathRequest(req);
    gp.servePathRequest(); // no main player: dropped when taken
    EXPECT_TRUE(popPacket(gp).empty());

    NiceMock<MockEntity> player;
    player.props[3] = 43; // the scene changed since the request
    gp.setMainPlayer(&player);
    gp.pushPathRequest(req);
    gp.servePathRequest();
    EXPECT_TRUE(popPacket(gp).empty());
    PathRequest none;
    EXPECT_FALSE(gp.popPathRequest(none));
    gp.setMainPlayer(nullptr);
}

TEST(GlobalProviderStartup, ShutdownWithoutInitIsSafe)
{
    GlobalProvider gp;
    gp.shutdown();
    EXPECT_FALSE(gp.isRunning());
}
