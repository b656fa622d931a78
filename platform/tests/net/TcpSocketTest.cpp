#include "platform/net/NetError.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/TcpSocket.h"
#include "platform/wait/WaitSet.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Platform;

namespace
{
const std::uint8_t kLoopback[4] = {127, 0, 0, 1};

// A listening socket on an ephemeral loopback port.
struct Listener
{
    int fd = -1;
    std::uint16_t port = 0;
    Listener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
    }
    ~Listener() { ::close(fd); }
};

// Waits for the event and returns what the socket reports.
NetworkEvents nextEvents(SocketEvent& ev, TcpSocket& s)
{
    SocketEvent* list[1] = {&ev};
    NetworkEvents ne;
    for (int i = 0; i < 50 && ne.events == 0; ++i)
    {
        if (SocketEvent::waitAny(list, 1, 100) == 0)
        {
            EXPECT_EQ(s.enumNetworkEvents(ne), 0);
        }
    }
    return ne;
}
} // namespace

TEST(NetError, KeepsTheClientsNumbers)
{
    const std::pair<int, int> cases[] = {{0, 0},
                                         {EWOULDBLOCK, NetError::WouldBlock},
                                         {EINPROGRESS, NetError::WouldBlock},
                                         {ECONNRESET, 10054},
                                         {EPIPE, 10054},
                                         {ECONNREFUSED, 10061},
                                         {ETIMEDOUT, 10060},
                                         {EHOSTUNREACH, 10065},
                                         {ENOTCONN, 10057},
                                         {EILSEQ, NetError::Unknown}};
    for (auto& c : cases)
        EXPECT_EQ(NetError::fromErrno(c.first), c.second) << c.first;
}

TEST(TcpSocket, EventsAreReportedOnceUntilRearmed)
{
    Listener l;
    SocketEvent ev;
    TcpSocket s;
    ASSERT_EQ(s.open(), 0);
    ASSERT_EQ(s.selectEvents(&ev, NET_READ | NET_WRITE | NET_CONNECT | NET_CLOSE), 0);
    int r = s.connect(kLoopback, l.port);
    EXPECT_TRUE(r == 0 || r == NetError::WouldBlock) << r;

    NetworkEvents ne = nextEvents(ev, s);
    EXPECT_EQ(ne.events, NET_CONNECT);
    EXPECT_EQ(ne.errors[4], 0);
    int peer = ::accept(l.fd, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    // Writable once after the connect, then quiet.
    EXPECT_EQ(nextEvents(ev, s).events, NET_WRITE);

    ASSERT_EQ(::send(peer, "abc", 3, 0), 3);
    EXPECT_EQ(nextEvents(ev, s).events, NET_READ);
    // More data without a receive in between: no second read event.
    ASSERT_EQ(::send(peer, "de", 2, 0), 2);
    SocketEvent* list[1] = {&ev};
    NetworkEvents none;
    if (SocketEvent::waitAny(list, 1, 50) == 0)
        s.enumNetworkEvents(none);
    EXPECT_EQ(none.events, 0);

    char buf[16];
    int got = 0;
    ASSERT_EQ(s.receive(buf, 2, got), 0);
    EXPECT_EQ(got, 2);
    EXPECT_EQ(nextEvents(ev, s).events, NET_READ); // data left: reported again
    ASSERT_EQ(s.receive(buf, sizeof buf, got), 0);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(s.receive(buf, sizeof buf, got), NetError::WouldBlock);

    // A reset by the peer is one close event with 10054.
    linger lg{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    ::close(peer);
    ne = nextEvents(ev, s);
    EXPECT_EQ(ne.events, NET_CLOSE);
    EXPECT_EQ(ne.errors[5], NetError::ConnectionReset);
    EXPECT_EQ(SocketEvent::waitAny(list, 1, 20), WaitSet::Timeout);
}

TEST(TcpSocket, DrainModeReportsReadOncePerBurst)
{
    Listener l;
    SocketEvent ev;
    TcpSocket s;
    ASSERT_EQ(s.open(), 0);
    s.setDrainReads(true);
    ASSERT_EQ(s.selectEvents(&ev, NET_READ | NET_WRITE | NET_CONNECT | NET_CLOSE), 0);
    int r = s.connect(kLoopback, l.port);
    ASSERT_TRUE(r == 0 || r == NetError::WouldBlock) << r;
    ASSERT_EQ(nextEvents(ev, s).events, NET_CONNECT);
    int peer = ::accept(l.fd, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(nextEvents(ev, s).events, NET_WRITE);
    SocketEvent* list[1] = {&ev};
    auto quiet = [&] {
        NetworkEvents ne;
        if (SocketEvent::waitAny(list, 1, 50) == 0)
            s.enumNetworkEvents(ne);
        return ne.events == 0;
    };

    ASSERT_EQ(::send(peer, "abcde", 5, 0), 5);
    ASSERT_EQ(nextEvents(ev, s).events, NET_READ);
    char buf[16];
    int got = 0;
    // A full buffer leaves the event unarmed: the reader comes back for the rest.
    ASSERT_EQ(s.receive(buf, 2, got), 0);
    EXPECT_EQ(got, 2);
    EXPECT_TRUE(quiet());
    ASSERT_EQ(s.receive(buf, sizeof buf, got), 0);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(s.receive(buf, sizeof buf, got), NetError::WouldBlock);
    EXPECT_TRUE(quiet());

    // Emptied: the next burst is reported, and so is the close behind it.
    ASSERT_EQ(::send(peer, "fg", 2, 0), 2);
    EXPECT_EQ(nextEvents(ev, s).events, NET_READ);
    ASSERT_EQ(s.receive(buf, sizeof buf, got), 0);
    EXPECT_EQ(got, 2);
    ::close(peer);
    NetworkEvents ne = nextEvents(ev, s);
    EXPECT_EQ(ne.events, NET_CLOSE);
}

TEST(TcpSocket, RefusedConnectIsAConnectEventWithItsCode)
{
    int port;
    {
        Listener gone;
        port = gone.port;
    }
    SocketEvent ev;
    TcpSocket s;
    ASSERT_EQ(s.open(), 0);
    ASSERT_EQ(s.selectEvents(&ev, NET_READ | NET_WRITE | NET_CONNECT | NET_CLOSE), 0);
    int r = s.connect(kLoopback, static_cast<std::uint16_t>(port));
    if (r == NetError::WouldBlock)
    {
        NetworkEvents ne = nextEvents(ev, s);
        EXPECT_EQ(ne.events, NET_CONNECT);
        EXPECT_EQ(ne.errors[4], NetError::ConnectionRefused);
    }
    else
    {
        EXPECT_EQ(r, NetError::ConnectionRefused);
    }
}

TEST(SocketEvent, LowestSignalledWinsAndTheSignalIsConsumed)
{
    SocketEvent a, b;
    SocketEvent* list[2] = {&a, &b};
    EXPECT_EQ(SocketEvent::waitAny(list, 2, 0), WaitSet::Timeout);
    b.set();
    a.set();
    EXPECT_EQ(SocketEvent::waitAny(list, 2, 0), 0);
    EXPECT_EQ(SocketEvent::waitAny(list, 2, 0), 1);
    EXPECT_EQ(SocketEvent::waitAny(list, 2, 0), WaitSet::Timeout);
}
