#include "LinkHarness.h"

#include "client/core/link/CClientClientSocket.h"
#include "client/core/link/CLinkProxyWnd.h"
#include "client/core/link/CSocketDataMonitor.h"
#include "client/core/link/IClientLink.h"
#include "standin/Frame.h"
#include "standin/LoopbackListener.h"

#include <chrono>
#include <thread>

using namespace LinkHarness;

namespace
{
Bytes pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 13 + seed);
    return b;
}

// A loopback port with nobody listening.
std::uint16_t closedPort()
{
    Standin::LoopbackListener l;
    EXPECT_TRUE(l.open(0));
    std::uint16_t port = l.port();
    l.close();
    return port;
}

using ClientSocketTest = LinkTest;
} // namespace

TEST_F(ClientSocketTest, ConnectPostsConnectedAndTheServerSeesTheClient)
{
    // Ephemeral ports lie above 32767, which the old signed 16-bit check refused.
    EXPECT_GT(server.port(), 32767);
    ASSERT_TRUE(connectDirect(server.port()));
    EXPECT_TRUE(client->isConnected());
    const Posted* p = window.find(ClientSocket::MsgConnected);
    EXPECT_EQ(p->wParam, 0u);
    EXPECT_EQ(p->lParam, 0);
    EXPECT_EQ(Platform::MessageQueue::className(CLinkProxyWnd::getProxyWindow()->getWindow()), "socket wind");
    // An empty packet is not queued.
    client->onData(0, reinterpret_cast<const std::uint8_t*>("x"), 0);
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(ClientSocketTest, FailedConnectionsPostTheirTextAndCode)
{
    struct Case
    {
        std::string host;
        std::uint16_t port;
        std::vector<std::string> texts; // the platform may refuse at once or through the connect event
        std::int32_t code;
    };
    const std::uint16_t dead = closedPort();
    const Case cases[] = {
        {"127.0.0.1", dead, {"服务器地址不正确或服务器不在运行，请稍候再试", "无法连接服务器"}, 10061},
        {"300.0.0.1", server.port(), {"解析服务器名:300.0.0.1出错"}, 0},
        {"1.2.3.4.5", server.port(), {"解析服务器名:1.2.3.4.5出错"}, 0},
        {"127.0.0.1.", server.port(), {"解析服务器名:127.0.0.1.出错"}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.host);
        window.messages.clear();
        ASSERT_EQ(client->connect(c.host.c_str(), c.port, ProxySettings{}), 1);
        ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnectFailed) != nullptr; }));
        const Posted* p = window.find(ClientSocket::MsgConnectFailed);
        // The text was read by the main window's handler, after the link had been told.
        EXPECT_THAT(c.texts, ::testing::Contains(p->text));
        EXPECT_EQ(p->lParam, c.code);
        EXPECT_FALSE(client->isConnected());
    }
    EXPECT_EQ(server.getAcceptedCount(), 0);
}

TEST_F(ClientSocketTest, PortsOutsideTheTcpRangeAreRefusedAtOnce)
{
    IClientClientSocket* socket = client->getLink()->getSocket();
    EXPECT_EQ(socket->connect("127.0.0.1", 0, nullptr), 0);
    EXPECT_EQ(socket->connect("127.0.0.1", 65536, nullptr), 0);
    EXPECT_EQ(socket->connect(nullptr, 80, nullptr), 0);
    EXPECT_NE(errorFile().find("开始进行连接(127.0.0.1,0),出错!!"), std::string::npos);
    EXPECT_NE(errorFile().find("开始进行连接(127.0.0.1,65536),出错!!"), std::string::npos);
    EXPECT_NE(errorFile().find("开始进行连接(地址为NULL,80),出错!!"), std::string::npos);
    EXPECT_EQ(socket->connect("127.0.0.1", 65535, nullptr), 1);
    socket->close();
}

TEST_F(ClientSocketTest, ResetByTheServerPostsLostConnection)
{
    ASSERT_TRUE(connectDirect(server.port()));
    server.resetClient();
    ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgLinkError) != nullptr; }));
    const Posted* p = window.find(ClientSocket::MsgLinkError);
    EXPECT_EQ(p->text, "与服务器失去联系");
    EXPECT_EQ(p->wParam, 10054u);
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(client->getLink()->getSocket()->isConnected());
}

TEST_F(ClientSocketTest, FramesArriveAsPacketsWhateverTheWrites)
{
    ASSERT_TRUE(connectDirect(server.port()));
    // Two frames in one write.
    ASSERT_TRUE(server.sendMessages({Bytes{0x03, 0x01, 'a'}, Bytes{0x03, 0x02, 'b', 'c'}}));
    ASSERT_TRUE(pumpForPackets(2));
    EXPECT_THAT(takePackets(), ::testing::ElementsAre(Bytes{0x03, 0x01, 'a'}, Bytes{0x03, 0x02, 'b', 'c'}));

    // One frame over many writes: nothing before the last byte.
    Bytes message = pattern(3000, 4);
    Bytes wire = Standin::Frame::build(message);
    for (std::size_t at = 0; at < wire.size(); at += 700)
    {
        bool last = at + 700 >= wire.size();
        ASSERT_TRUE(server.sendRaw(Bytes(wire.begin() + static_cast<std::ptrdiff_t>(at),
                                         wire.begin() + static_cast<std::ptrdiff_t>(std::min(wire.size(), at + 700)))));
        ASSERT_TRUE(server.waitForSent(5000));
        if (!last)
        {
            pumpFor(20);
            EXPECT_EQ(queue.size(), 0u);
        }
    }
    ASSERT_TRUE(pumpForPackets(1));
    EXPECT_THAT(takePackets(), ::testing::ElementsAre(message));
}

TEST_F(ClientSocketTest, ABurstOfSmallFramesIsOneReadNotificationAndKeepsItsOrder)
{
    ASSERT_TRUE(connectDirect(server.port()));
    // Several receive buffers' worth, all waiting at the client before it reads.
    std::vector<Bytes> burst;
    for (int i = 0; i < 5000; ++i)
        burst.push_back(Bytes{0x03, 0x01, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 8});
    ASSERT_TRUE(server.sendMessages(burst));
    ASSERT_TRUE(server.waitForSent(5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    int readable = 0;
    auto& q = Platform::MessageQueue::current();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until)
    {
        Platform::WindowMessage m;
        while (q.peek(m))
        {
            if (m.id == CLinkProxyWnd::MsgSocketEvent && m.wParam == CLinkProxyWnd::EventReadable)
                ++readable;
            q.dispatch(m);
        }
        q.waitMessage(20);
    }
    EXPECT_EQ(readable, 1);
    EXPECT_EQ(takePackets(), burst);
    EXPECT_TRUE(client->isConnected());
}

TEST_F(ClientSocketTest, BadLengthsCloseTheConnection)
{
    for (std::uint16_t lengthField : {std::uint16_t(2), std::uint16_t(16895)})
    {
        SCOPED_TRACE(lengthField);
        window.messages.clear();
        ASSERT_TRUE(connectDirect(server.port()));
        ASSERT_TRUE(server.sendRaw(Standin::Frame::buildRaw(lengthField, Bytes{1, 2, 3})));
        ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgLinkError) != nullptr; }));
        const Posted* p = window.find(ClientSocket::MsgLinkError);
        EXPECT_EQ(p->text, "收到非法数据");
        EXPECT_EQ(p->wParam, 0u);
        EXPECT_TRUE(server.waitForDisconnect(5000));
        EXPECT_EQ(queue.size(), 0u);
        EXPECT_NE(errorFile().find("]:单个包不允许过大或等于0\n"), std::string::npos);
    }
}

TEST_F(ClientSocketTest, SentMessagesOnTheWire)
{
    ASSERT_TRUE(connectDirect(server.port()));
    const std::uint32_t sentBefore = CSocketDataMonitor::instance().getSentBytes();
    ASSERT_EQ(client->send(Bytes{0x02, 0x4E}.data(), 2), 1);
    Bytes max = pattern(4096, 1);
    ASSERT_EQ(client->send(max.data(), 4096), 1);
    Bytes over(4097, 0);
    EXPECT_EQ(client->send(over.data(), 4097), -1);
    ASSERT_TRUE(server.waitForMessages(2, 5000));
    Bytes raw = server.getReceivedBytes();
    ASSERT_EQ(raw.size(), 6u + 4100u);
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 6), (Bytes{0x04, 0x00, 0x00, 0x00, 0x02, 0x4E}));
    EXPECT_EQ(Bytes(raw.begin() + 6, raw.begin() + 10), (Bytes{0x02, 0x10, 0x00, 0x00}));
    EXPECT_EQ(server.getMessages()[1], max);
    EXPECT_EQ(CSocketDataMonitor::instance().getSentBytes() - sentBefore, 4106u);
}

TEST_F(ClientSocketTest, CipherOnAtBothEndsKeepsMessagesUnchanged)
{
    ASSERT_TRUE(connectDirect(server.port()));
    client->getLink()->setEncrypt(true, 1, 0x11223344u, 0x55667788u);
    server.setCipher(true, 0x11223344u, 0x55667788u);
    std::vector<Bytes> messages = {Bytes{0x02, 0x4E}, pattern(9, 2), pattern(100, 3)};
    for (const Bytes& m : messages)
        ASSERT_EQ(client->send(m.data(), static_cast<std::int32_t>(m.size())), 1);
    ASSERT_TRUE(server.waitForMessages(3, 5000));
    EXPECT_EQ(server.getMessages(), messages);
    // The ciphered payload differs on the wire but its ninth byte stays plain.
    Bytes raw = server.getReceivedBytes();
    EXPECT_NE(Bytes(raw.begin() + 10, raw.begin() + 18), Bytes(messages[1].begin(), messages[1].begin() + 8));
    EXPECT_EQ(raw[18], messages[1][8]);

    ASSERT_TRUE(server.sendMessages(messages));
    ASSERT_TRUE(pumpForPackets(3));
    EXPECT_EQ(takePackets(), messages);
}

TEST_F(ClientSocketTest, FullSendQueueClosesTheConnection)
{
    ASSERT_TRUE(connectDirect(server.port()));
    IClientClientSocket* socket = client->getLink()->getSocket();
    std::int32_t previous = 0;
    ASSERT_EQ(socket->setOption(IClientClientSocket::OptionQueueLimit, 2, &previous), 1);
    EXPECT_EQ(previous, CClientClientSocket::DefaultQueueLimit);
    server.setReading(false);

    // Fill the system's buffers until sends queue, then past the limit.
    auto* s = static_cast<CClientClientSocket*>(socket);
    Bytes chunk = pattern(4096, 7);
    int result = 1;
    for (int i = 0; i < 20000 && result == 1; ++i)
        result = client->send(chunk.data(), 4096);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s->getQueueCount(), 3u);
    EXPECT_NE(errorFile().find("错误消息(数据包累积过多，关闭当前连接),ErrCode(0)"), std::string::npos);

    ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgLinkError) != nullptr; }));
    EXPECT_EQ(window.find(ClientSocket::MsgLinkError)->text, "数据包累积过多，关闭当前连接");
    EXPECT_FALSE(socket->isConnected());
    EXPECT_EQ(client->send(chunk.data(), 10), -1);
    server.setReading(true);
    EXPECT_TRUE(server.waitForDisconnect(5000));
}

TEST_F(ClientSocketTest, QueuedBytesKeepTheirOrder)
{
    ASSERT_TRUE(connectDirect(server.port()));
    server.setReading(false);
    auto* s = static_cast<CClientClientSocket*>(client->getLink()->getSocket());
    // Numbered messages until some wait in the queue, then a few more behind them.
    std::uint16_t sent = 0;
    Bytes body = pattern(4000, 1);
    auto sendNext = [&] {
        body[0] = static_cast<std::uint8_t>(sent);
        body[1] = static_cast<std::uint8_t>(sent >> 8);
        ++sent;
        return client->send(body.data(), static_cast<std::int32_t>(body.size()));
    };
    while (s->getQueueCount() == 0 && sent < 20000)
        ASSERT_EQ(sendNext(), 1);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(sendNext(), 1);
    server.setReading(true);
    ASSERT_TRUE(pumpUntil([&] { return server.getMessageCount() >= sent; }, 10000));
    auto messages = server.getMessages();
    ASSERT_EQ(messages.size(), sent);
    for (std::uint16_t i = 0; i < sent; ++i)
        ASSERT_EQ(messages[i][0] | (messages[i][1] << 8), i);
}

TEST_F(ClientSocketTest, BytesQueuedForAnOldConnectionNeverReachTheNewOne)
{
    ASSERT_TRUE(connectDirect(server.port()));
    server.setReading(false);
    auto* s = static_cast<CClientClientSocket*>(client->getLink()->getSocket());
    Bytes chunk = pattern(4096, 9);
    for (int i = 0; i < 20000 && s->getQueueCount() == 0; ++i)
        ASSERT_EQ(client->send(chunk.data(), 4096), 1);
    ASSERT_GT(s->getQueueCount(), 0u);

    window.messages.clear();
    ASSERT_EQ(client->connect("127.0.0.1", server.port(), ProxySettings{}), 1);
    ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnected) && server.getAcceptedCount() == 2; }));
    EXPECT_EQ(s->getQueueCount(), 0u);
    server.clearReceived();
    server.setReading(true);
    ASSERT_EQ(client->send(Bytes{0x02, 0x4E}.data(), 2), 1);
    ASSERT_TRUE(server.waitForMessages(1, 5000));
    EXPECT_EQ(server.getReceivedBytes(), (Bytes{0x04, 0x00, 0x00, 0x00, 0x02, 0x4E}));
}
