#include "LinkHarness.h"

#include "standin/SocksProxy.h"

#include <chrono>
#include <cstring>

using namespace LinkHarness;

namespace
{
ProxySettings proxyTo(std::int32_t kind, std::uint16_t port, const char* user = "", const char* password = "")
{
    ProxySettings p;
    p.enabled = 1;
    p.kind = kind;
    std::strncpy(p.host, "127.0.0.1", sizeof p.host);
    p.port = port;
    std::strncpy(p.user, user, sizeof p.user);
    std::strncpy(p.password, password, sizeof p.password);
    return p;
}

using ProxyConnectTest = LinkTest;
} // namespace

TEST_F(ProxyConnectTest, ThroughSocksProxiesMessagesTravelBothWays)
{
    struct Case
    {
        const char* name;
        Standin::SocksProxy::Options options;
        std::int32_t kind;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"socks4", {4, "", "", 1}, ProxySettings::KindSocks4, "", ""},
        {"socks5", {5, "", "", 1}, ProxySettings::KindSocks5, "", ""},
        {"socks5 with password", {5, "korv", "s3cret", 1}, ProxySettings::KindSocks5, "korv", "s3cret"},
        {"socks5 answering with a name", {5, "", "", 3}, ProxySettings::KindSocks5, "", ""},
        // The IPv6 bound address is 16 bytes; read as a name it would eat the server's first bytes.
        {"socks5 answering with IPv6", {5, "", "", 4}, ProxySettings::KindSocks5, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Standin::SocksProxy proxy(c.options);
        ASSERT_TRUE(proxy.start());
        window.messages.clear();
        server.clearReceived();
        ASSERT_EQ(client->connect("127.0.0.1", server.port(), proxyTo(c.kind, proxy.port(), c.user, c.password)), 1);
        ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnected) != nullptr; }));
        ASSERT_TRUE(server.waitForClient(5000));
        EXPECT_EQ(proxy.getRelayCount(), 1);

        ASSERT_TRUE(server.sendMessage(Bytes{0x00, 0x07, 'h', 'i'}));
        ASSERT_TRUE(pumpForPackets(1));
        EXPECT_THAT(takePackets(), ::testing::ElementsAre(Bytes{0x00, 0x07, 'h', 'i'}));
        ASSERT_EQ(client->send(Bytes{0x02, 0x4E}.data(), 2), 1);
        ASSERT_TRUE(server.waitForMessages(1, 5000));
        EXPECT_EQ(server.getMessages()[0], (Bytes{0x02, 0x4E}));

        client->close();
        EXPECT_TRUE(server.waitForDisconnect(5000));
        proxy.stop();
    }
}

TEST_F(ProxyConnectTest, ProxyRefusalsArePostedWithCode256)
{
    struct Case
    {
        const char* name;
        ProxySettings settings;
        const char* text;
    };
    Standin::SocksProxy wantsPassword({5, "korv", "s3cret", 1});
    Standin::SocksProxy socks5({5, "", "", 1});
    ASSERT_TRUE(wantsPassword.start());
    ASSERT_TRUE(socks5.start());
    const Case cases[] = {
        {"wrong password", proxyTo(ProxySettings::KindSocks5, wantsPassword.port(), "korv", "guess"),
         "请重新输入您通向代理服务器的用户名和密码"},
        {"no credentials", proxyTo(ProxySettings::KindSocks5, wantsPassword.port()), "代理服务器拒绝请求"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        window.messages.clear();
        ASSERT_EQ(client->connect("127.0.0.1", server.port(), c.settings), 1);
        ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnectFailed) != nullptr; }));
        const Posted* p = window.find(ClientSocket::MsgConnectFailed);
        EXPECT_EQ(p->text, c.text);
        EXPECT_EQ(p->lParam, 256);
    }

    // A target nobody listens on: the SOCKS 5 proxy refuses the connection request.
    window.messages.clear();
    Standin::LoopbackListener gone;
    ASSERT_TRUE(gone.open(0));
    std::uint16_t deadPort = gone.port();
    gone.close();
    ASSERT_EQ(client->connect("127.0.0.1", deadPort, proxyTo(ProxySettings::KindSocks5, socks5.port())), 1);
    ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnectFailed) != nullptr; }));
    EXPECT_EQ(window.find(ClientSocket::MsgConnectFailed)->text, "代理服务器拒绝向远程连接的请求");
    EXPECT_EQ(server.getAcceptedCount(), 0);
}

// A proxy that accepts and never answers ends in the connect failure of the step it
// hangs in, once the handshake's time is up; the main thread is never held meanwhile.
TEST_F(ProxyConnectTest, SilentProxyFailsTheConnectionWithinItsTime)
{
    Standin::SocksProxy::Options silent{5, "", "", 1};
    silent.silent = true;
    Standin::SocksProxy proxy(silent);
    ASSERT_TRUE(proxy.start());
    for (std::int32_t kind : {ProxySettings::KindSocks5, ProxySettings::KindSocks4})
    {
        SCOPED_TRACE(kind);
        window.messages.clear();
        ProxySettings settings = proxyTo(kind, proxy.port());
        settings.handshakeTimeoutMs = 300;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(client->connect("127.0.0.1", server.port(), settings), 1);
        ASSERT_TRUE(pumpUntil([&] { return proxy.getAcceptedCount() > 0; }));
        // The lock is free while the handshake waits.
        EXPECT_NE(client->send(Bytes{1}.data(), 1), 1);
        ASSERT_TRUE(pumpUntil([&] { return window.find(ClientSocket::MsgConnectFailed) != nullptr; }));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(250));
        EXPECT_LT(waited, std::chrono::milliseconds(3000));
        EXPECT_EQ(window.find(ClientSocket::MsgConnectFailed)->text,
                  kind == ProxySettings::KindSocks5 ? "接收代理服务器应答失败" : "接收代理服务器对于连接的应答失败");
        EXPECT_EQ(window.find(ClientSocket::MsgConnected), nullptr);
    }
    EXPECT_NE(errorFile().find("代理服务器在规定时间内没有应答"), std::string::npos);
    EXPECT_EQ(ProxySettings{}.handshakeTimeoutMs, 10000) << "the default limit";
    proxy.stop();
}

// Quitting while the handshake waits on a silent proxy (default limit of 10 s) is quick.
TEST_F(ProxyConnectTest, QuitWhileAProxyHandshakeWaitsEndsAtOnce)
{
    Standin::SocksProxy::Options silent{5, "", "", 1};
    silent.silent = true;
    Standin::SocksProxy proxy(silent);
    ASSERT_TRUE(proxy.start());
    ASSERT_EQ(client->connect("127.0.0.1", server.port(), proxyTo(ProxySettings::KindSocks5, proxy.port())), 1);
    ASSERT_TRUE(pumpUntil([&] { return proxy.getAcceptedCount() > 0; }));
    pumpFor(100);
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_NE(errorFile().find("代理服务器握手被中止"), std::string::npos);
    proxy.stop();
}
