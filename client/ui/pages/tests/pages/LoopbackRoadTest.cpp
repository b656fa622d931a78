// The pages against the stand-in's log-in road over a real socket on loopback.
#include "PageFixture.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"
#include "client/core/route/LinkErrorFile.h"
#include "standin/LoginRoadServer.h"

#include <chrono>
#include <functional>

class LoopbackRoadTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        std::filesystem::create_directories(folder.path() + "/Log");
        LinkErrorFile::setPath(folder.path() + "/Log/ClientErr.txt");
        reg.provider.services().mainPlayerProvider = nullptr;
        // The main loop's part: link notifications become client messages.
        window = Platform::MessageQueue::current().createWindow("main", [this](const Platform::WindowMessage& m) {
            if (m.id == ClientSocket::MsgLinkError)
                reg.provider.getClientMsgServer()->fire(m.id, reinterpret_cast<const void*>(m.lParam),
                                                        static_cast<std::int32_t>(m.wParam));
            else if (m.id >= ClientSocket::MsgConnected && m.id <= ClientSocket::MsgLinkError)
                reg.provider.getClientMsgServer()->fire(m.id, reinterpret_cast<const void*>(m.wParam),
                                                        static_cast<std::int32_t>(m.lParam));
            return 0;
        });
        socket = std::make_unique<ClientSocket>(queue);
        ASSERT_TRUE(socket->init(window));
        reg.provider.services().clientSocket = socket.get();
    }
    void TearDown() override
    {
        reg.provider.services().clientSocket = &reg.socket;
        socket.reset();
        Platform::MessageQueue::current().destroyWindow(window);
        LinkErrorFile::setPath(LinkErrorFile::DefaultPath);
        PageFixture::TearDown();
    }

    void startRoad(const std::string& scenarioText)
    {
        Standin::LoginRoadScenario scenario;
        ASSERT_TRUE(scenario.parse(scenarioText));
        server = std::make_unique<Standin::LoginRoadServer>(scenario);
        ASSERT_TRUE(server->start());
        reg.provider.getLaunchData()->setPort(server->loginPort());
        start();
    }

    // Plays the main loop: posted messages, received packets, due timers of the character page.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 8000)
    {
        auto& q = Platform::MessageQueue::current();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until)
        {
            Platform::WindowMessage m;
            while (q.peek(m))
            {
                quits += m.id == Platform::MSG_QUIT;
                q.dispatch(m);
            }
            ReceivedPacket p;
            while (queue.popReceivedPacket(p))
            {
                fire(1036, Bytes(p.data, p.data + p.length));
                releaseReceivedPacket(p);
            }
            if (actor && timers.count(ActorPage::TimerResume))
                actor->onTimer(ActorPage::TimerResume);
            if (done())
                return true;
            q.waitMessage(10);
        }
        return false;
    }
    std::vector<std::string> lineIds(std::size_t server_) const
    {
        std::vector<std::string> ids;
        for (const auto& m : server->lineServer(server_).getMessages())
            ids.push_back(std::to_string(m[0]) + "/" + std::to_string(m[1]));
        return ids;
    }

    Platform::WindowHandle window = 0;
    ReceivedPacketQueue queue;
    std::unique_ptr<ClientSocket> socket;
    std::unique_ptr<Standin::LoginRoadServer> server;
    int quits = 0;
};

TEST_F(LoopbackRoadTest, FromTheTicketToTheCharacterList)
{
    startRoad("version 1.0.3\nline 2 two 5 100\nline 5 five 5 100\ncharacter 7 hero\n");
    ASSERT_TRUE(pumpUntil([&] { return gui.visible("TmpSelectLine"); }));
    EXPECT_EQ(LoginRoadData::instance().lines.size(), 2u);
    EXPECT_EQ(gui.text("TmpSelectLine/Line3/PKMode"), "PVP 流畅");
    // The stand-in serves one connection at a time: let it take the line choice start
    // before the next connection replaces this one.
    ASSERT_TRUE(pumpUntil([&] { return server->loginServer().getMessageCount() == 3; }));

    gui.click("TmpSelectLine/Line5");
    gui.click("TmpSelectLine/OK");
    ASSERT_TRUE(pumpUntil([&] { return actor->getCharacters().size() == 1; }));
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectActor);
    EXPECT_EQ(LoginRoadData::instance().currentLineName, "five");
    // Line "five" is the second entry: the second line server.
    EXPECT_EQ(lineIds(1), std::vector<std::string>{"0/0"});
    EXPECT_EQ(server->lineServer(1).getMessages()[0].size(), 91u);
    std::vector<std::string> login;
    for (const auto& m : server->loginServer().getMessages())
        login.push_back(std::to_string(m[0]) + "/" + std::to_string(m[1]));
    EXPECT_EQ(login, (std::vector<std::string>{"1/0", "1/0", "1/2", "1/3", "1/5"}));
    EXPECT_TRUE(server->getProblems().empty());

    actor->enterGame();
    actor->onTimer(ActorPage::TimerEnterGame);
    ASSERT_TRUE(pumpUntil([&] { return server->getWorldEntries() == 1; }));
}

TEST_F(LoopbackRoadTest, AnOldVersionIsAskedToRestart)
{
    startRoad("version 2.0.0\nline 1 one 5 100\n");
    ASSERT_TRUE(pumpUntil([&] { return !gui.text("TmpMessageBoxText").empty(); }));
    EXPECT_EQ(gui.text("TmpMessageBoxText"), "请重启游戏，更新后再尝试");
}

TEST_F(LoopbackRoadTest, AResumedSessionEntersTheGameWithoutChoosing)
{
    startRoad("version 1.0.3\nline 1 one 5 100\nline 2 two 5 100\nresume two\n");
    ASSERT_TRUE(pumpUntil([&] { return reg.provider.getPageManager()->getCurrentPage() == game; }));
    EXPECT_TRUE(log.saw("掉线重连，自动进入游戏页面!"));
    ASSERT_TRUE(pumpUntil([&] { return server->getWorldEntries() == 1; }));
    const std::vector<std::string> ids = lineIds(1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "0/3"), 0);
    EXPECT_FALSE(gui.visible("TmpSelectLine"));
}

TEST_F(LoopbackRoadTest, DroppedInTheGameTheClientLogsInOnItsLineAgain)
{
    startRoad("version 1.0.3\nline 1 one 5 100\nline 2 two 5 100\ncharacter 7 hero\ndrop 1\n");
    ASSERT_TRUE(pumpUntil([&] { return gui.visible("TmpSelectLine"); }));
    ASSERT_TRUE(pumpUntil([&] { return server->loginServer().getMessageCount() == 3; }));
    gui.click("TmpSelectLine/Line2");
    gui.click("TmpSelectLine/OK");
    ASSERT_TRUE(pumpUntil([&] { return actor->getCharacters().size() == 1; }));
    actor->enterGame();
    actor->onTimer(ActorPage::TimerEnterGame);
    ASSERT_TRUE(pumpUntil([&] { return server->getWorldEntries() == 1; }));

    // The line server drops the client: the game page hands over to the reconnection.
    ASSERT_TRUE(pumpUntil([&] { return timers.count(ActorPage::TimerReconnect) == 1; }));
    EXPECT_EQ(timers[ActorPage::TimerReconnect], 10000u);
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    actor->onTimer(ActorPage::TimerReconnect);
    ASSERT_TRUE(pumpUntil([&] { return server->getWorldEntries() == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return reg.provider.getPageManager()->getCurrentPage() == game; }));
    EXPECT_EQ(lineIds(1), (std::vector<std::string>{"0/0", "0/3", "0/0"}));
    EXPECT_TRUE(server->getProblems().empty());
}
