#include "client/core/cipher/DesEncrypter.h"
#include "client/core/link/CClientLink.h"
#include "client/core/link/IClientClientSocket.h"
#include "client/core/link/IClientLinkSink.h"
#include "client/core/route/LinkErrorFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

Bytes frame(std::uint16_t lengthField, const Bytes& payload)
{
    Bytes out = {static_cast<std::uint8_t>(lengthField), static_cast<std::uint8_t>(lengthField >> 8), 0, 0};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes frame(const Bytes& payload)
{
    return frame(static_cast<std::uint16_t>(payload.size() + 2), payload);
}

Bytes pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return b;
}

// Hands out scripted reads; records what is sent.
class ScriptedSocket : public IClientClientSocket
{
public:
    int connect(const char*, std::int32_t, const ProxySettings*) override { return 1; }
    void close() override
    {
        ++closes;
        connected = false;
    }
    int send(const void* data, std::int32_t length) override
    {
        auto* p = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(p, p + length);
        return 1;
    }
    int receive(void* buffer, std::int32_t* size) override
    {
        if (reads.empty())
        {
            *size = 0;
            return 1;
        }
        Bytes& r = reads.front();
        std::size_t n = std::min<std::size_t>(r.size(), static_cast<std::size_t>(*size));
        std::copy(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n), static_cast<std::uint8_t*>(buffer));
        r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n));
        if (r.empty())
            reads.pop_front();
        *size = static_cast<std::int32_t>(n);
        return 1;
    }
    bool isConnected() override { return connected; }
    int setOption(std::int32_t, std::int32_t, std::int32_t*) override { return 0; }
    void setSink(IClientClientSocketSink*) override {}
    std::int32_t getLinkIndex() override { return 0; }
    std::int32_t getConnectionSerial() override { return 1; }
    void release() override {}

    std::deque<Bytes> reads;
    std::vector<Bytes> sent;
    bool connected = true;
    int closes = 0;
};

class MockLinkSink : public IClientLinkSink
{
public:
    MOCK_METHOD(void, onConnectFailed, (std::int32_t, const char*, std::int32_t), (override));
    MOCK_METHOD(void, onConnected, (std::int32_t), (override));
    MOCK_METHOD(void, onError, (std::int32_t, const char*, std::int32_t), (override));
    MOCK_METHOD(void, release, (), (override));
    int onData(std::int32_t, const std::uint8_t* data, std::int32_t length) override
    {
        packets.emplace_back(data, data + length);
        return 1;
    }
    // The number of packets handed over when each batch ended.
    void onDataEnd(std::int32_t) override { ends.push_back(packets.size()); }
    std::vector<Bytes> packets;
    std::vector<std::size_t> ends;
};

// Also keeps each run of frames handed over whole.
class RunRecordingSink : public MockLinkSink
{
public:
    void onFrames(std::int32_t index, const std::uint8_t* frames, std::int32_t bytes, std::int32_t count) override
    {
        runs.emplace_back(Bytes(frames, frames + bytes), count);
        MockLinkSink::onFrames(index, frames, bytes, count);
    }
    std::vector<std::pair<Bytes, std::int32_t>> runs;
};

class ClientLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LinkErrorFile::setPath("/dev/null");
        link = new CClientLink;
        link->attachSocket(&socket, nullptr);
        link->setSink(&sink);
    }
    void TearDown() override
    {
        link->release();
        LinkErrorFile::setPath(LinkErrorFile::DefaultPath);
    }
    ScriptedSocket socket;
    ::testing::NiceMock<MockLinkSink> sink;
    CClientLink* link = nullptr;
};
} // namespace

TEST_F(ClientLinkTest, PacketsInOneReadAllArriveInOrder)
{
    Bytes both = frame({1, 2, 3});
    Bytes second = frame({4, 5});
    both.insert(both.end(), second.begin(), second.end());
    socket.reads.push_back(both);
    link->onReadable(0);
    EXPECT_THAT(sink.packets, ::testing::ElementsAre(Bytes{1, 2, 3}, Bytes{4, 5}));
    EXPECT_EQ(link->getBufferedBytes(), 0);
}

TEST_F(ClientLinkTest, EachReadableEventEndsItsBatchBeforeAnError)
{
    Bytes wire = frame({1, 2});
    Bytes second = frame({3});
    wire.insert(wire.end(), second.begin(), second.end());
    socket.reads.push_back(wire);
    link->onReadable(0);
    EXPECT_EQ(sink.ends, (std::vector<std::size_t>{2}));

    // A framing error still publishes what came before it, then reports.
    ::testing::InSequence order;
    Bytes bad = frame({4});
    Bytes zero = frame(0, {});
    bad.insert(bad.end(), zero.begin(), zero.end());
    socket.reads.push_back(bad);
    EXPECT_CALL(sink, onError(0, ::testing::_, 0)).WillOnce([&] { EXPECT_EQ(sink.ends.size(), 2u); });
    link->onReadable(0);
    EXPECT_EQ(sink.ends, (std::vector<std::size_t>{2, 3}));
}

TEST_F(ClientLinkTest, PacketOverSeveralReadsIsDeliveredOnceWhole)
{
    Bytes f = frame(pattern(300, 3));
    // One header byte first, then the rest in uneven pieces.
    socket.reads.push_back(Bytes(f.begin(), f.begin() + 1));
    link->onReadable(0);
    EXPECT_TRUE(sink.packets.empty());
    socket.reads.push_back(Bytes(f.begin() + 1, f.begin() + 5));
    socket.reads.push_back(Bytes(f.begin() + 5, f.begin() + 100));
    link->onReadable(0);
    EXPECT_TRUE(sink.packets.empty());
    socket.reads.push_back(Bytes(f.begin() + 100, f.end()));
    link->onReadable(0);
    ASSERT_EQ(sink.packets.size(), 1u);
    EXPECT_EQ(sink.packets[0], pattern(300, 3));
}

TEST_F(ClientLinkTest, LengthLimits)
{
    struct Case
    {
        std::uint16_t lengthField;
        bool accepted;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{16894, true},
                   Case{16895, false}, Case{0xFFFF, false}})
    {
        SCOPED_TRACE(c.lengthField);
        ScriptedSocket s;
        ::testing::NiceMock<MockLinkSink> k;
        auto* l = new CClientLink;
        l->attachSocket(&s, nullptr);
        l->setSink(&k);
        std::size_t payload = c.lengthField > 2 ? c.lengthField - 2u : 0;
        s.reads.push_back(frame(c.lengthField, pattern(std::min<std::size_t>(payload, 16892), 1)));
        if (!c.accepted)
            EXPECT_CALL(k, onError(0, ::testing::StrEq("收到非法数据"), 0));
        l->onReadable(0);
        EXPECT_EQ(k.packets.size(), c.accepted ? 1u : 0u);
        if (c.accepted)
        {
            EXPECT_EQ(k.packets[0].size(), payload);
        }
        EXPECT_EQ(s.closes, c.accepted ? 0 : 1);
        EXPECT_EQ(l->getBufferedBytes(), 0);
        l->release();
    }
}

// Behind whole frames, the next one is held back until its very last byte is in,
// and goes out whole with it.
TEST_F(ClientLinkTest, AFrameIsCutOnlyWhenItsLastByteIsIn)
{
    for (std::size_t missing : {1u, 2u, 5u, 7u})
    {
        SCOPED_TRACE(missing);
        ScriptedSocket s;
        ::testing::NiceMock<MockLinkSink> k;
        auto* l = new CClientLink;
        l->attachSocket(&s, nullptr);
        l->setSink(&k);
        const Bytes last = frame(pattern(3, 9));
        Bytes wire = frame({1, 2});
        wire.insert(wire.end(), last.begin(), last.end() - static_cast<std::ptrdiff_t>(missing));
        s.reads.push_back(wire);
        l->onReadable(0);
        EXPECT_THAT(k.packets, ::testing::ElementsAre(Bytes{1, 2}));
        EXPECT_EQ(l->getBufferedBytes(), static_cast<std::int32_t>(last.size() - missing));
        s.reads.push_back(Bytes(last.end() - static_cast<std::ptrdiff_t>(missing), last.end()));
        l->onReadable(0);
        EXPECT_THAT(k.packets, ::testing::ElementsAre(Bytes{1, 2}, pattern(3, 9)));
        EXPECT_EQ(l->getBufferedBytes(), 0);
        l->release();
    }
}

TEST_F(ClientLinkTest, PacketNearTheEndOfTheBufferIsMovedAndCompleted)
{
    // A first packet fills most of the buffer; the second starts near its end.
    Bytes big = frame(pattern(16000, 2));
    Bytes tail = frame(pattern(2000, 9));
    Bytes stream = big;
    stream.insert(stream.end(), tail.begin(), tail.begin() + 500);
    socket.reads.push_back(stream);
    link->onReadable(0);
    ASSERT_EQ(sink.packets.size(), 1u);
    socket.reads.push_back(Bytes(tail.begin() + 500, tail.end()));
    link->onReadable(0);
    ASSERT_EQ(sink.packets.size(), 2u);
    EXPECT_EQ(sink.packets[1], pattern(2000, 9));
}

TEST_F(ClientLinkTest, SendFramesAndLimitsThePayload)
{
    ASSERT_EQ(link->send(Bytes{0x02, 0x4E}.data(), 2), 1);
    EXPECT_EQ(socket.sent.back(), (Bytes{0x04, 0x00, 0x00, 0x00, 0x02, 0x4E}));

    Bytes max = pattern(4096, 5);
    ASSERT_EQ(link->send(max.data(), 4096), 1);
    ASSERT_EQ(socket.sent.back().size(), 4100u);
    EXPECT_EQ(Bytes(socket.sent.back().begin(), socket.sent.back().begin() + 4), (Bytes{0x02, 0x10, 0x00, 0x00}));

    Bytes over(4097, 1);
    EXPECT_EQ(link->send(over.data(), 4097), -1);
    socket.connected = false;
    EXPECT_EQ(link->send(max.data(), 10), -1);
    EXPECT_EQ(socket.sent.size(), 2u);
}

TEST_F(ClientLinkTest, CipherOnBothDirectionsAndOffAfterClose)
{
    link->setEncrypt(true, 1, 0x79573413u, 0xF1DFBC9Bu);
    Bytes msg = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x5A};
    ASSERT_EQ(link->send(msg.data(), 9), 1);
    // The header stays plain; 8 bytes enciphered, the ninth plain.
    EXPECT_EQ(socket.sent.back(),
              (Bytes{0x0B, 0x00, 0x00, 0x00, 0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05, 0x5A}));

    socket.reads.push_back(Bytes(socket.sent.back()));
    link->onReadable(0);
    ASSERT_EQ(sink.packets.size(), 1u);
    EXPECT_EQ(sink.packets[0], msg);

    socket.reads.push_back(Bytes{0x05}); // half a header left in the buffer
    link->onReadable(0);
    link->close();
    EXPECT_FALSE(link->isEncryptEnabled());
    EXPECT_EQ(link->getBufferedBytes(), 0);
    socket.connected = true;
    ASSERT_EQ(link->send(msg.data(), 9), 1);
    EXPECT_EQ(Bytes(socket.sent.back().begin() + 4, socket.sent.back().end()), msg);
}

TEST_F(ClientLinkTest, ConnectFailureEmptiesTheBufferAndClosesTheSocket)
{
    socket.reads.push_back(Bytes{0x09});
    link->onReadable(0);
    EXPECT_EQ(link->getBufferedBytes(), 1);
    EXPECT_CALL(sink, onConnectFailed(0, ::testing::StrEq("x"), 10061));
    link->onConnectFailed(0, "x", 10061);
    EXPECT_EQ(link->getBufferedBytes(), 0);
    EXPECT_EQ(socket.closes, 1);
}

TEST_F(ClientLinkTest, ANewConnectionStartsWithAnEmptyBuffer)
{
    socket.reads.push_back(Bytes{0x09, 0x00, 0x00}); // part of a packet of the old connection
    link->onReadable(0);
    EXPECT_EQ(link->getBufferedBytes(), 3);
    EXPECT_EQ(link->connect("127.0.0.1", 8666, nullptr), 1);
    EXPECT_EQ(link->getBufferedBytes(), 0);
    socket.reads.push_back(frame({7, 7}));
    link->onReadable(0);
    EXPECT_THAT(sink.packets, ::testing::ElementsAre(Bytes{7, 7}));
}

TEST_F(ClientLinkTest, PlainFramesGoToTheSinkAsOneRunAsTheyCame)
{
    ::testing::NiceMock<RunRecordingSink> runs;
    link->setSink(&runs);
    Bytes a = frame({1, 2, 3}), b = frame(pattern(40, 1)), c = frame({4}), d = frame(pattern(20, 2)), e = frame({5, 6});
    Bytes first = a;
    for (const Bytes* f : {&b, &c})
        first.insert(first.end(), f->begin(), f->end());
    const std::size_t wholeBytes = first.size();
    first.insert(first.end(), d.begin(), d.begin() + 3); // d's header, cut short
    socket.reads.push_back(first);
    link->onReadable(0);
    ASSERT_EQ(runs.runs.size(), 1u);
    EXPECT_EQ(runs.runs[0].first, Bytes(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(wholeBytes)));
    EXPECT_EQ(runs.runs[0].second, 3);
    EXPECT_EQ(link->getBufferedBytes(), 3);

    Bytes second(d.begin() + 3, d.end());
    second.insert(second.end(), e.begin(), e.end());
    socket.reads.push_back(second);
    link->onReadable(0);
    ASSERT_EQ(runs.runs.size(), 2u);
    Bytes de = d;
    de.insert(de.end(), e.begin(), e.end());
    EXPECT_EQ(runs.runs[1].first, de);
    EXPECT_EQ(runs.runs[1].second, 2);
    EXPECT_THAT(runs.packets, ::testing::ElementsAre(Bytes{1, 2, 3}, pattern(40, 1), Bytes{4}, pattern(20, 2), Bytes{5, 6}));
    EXPECT_EQ(runs.ends, (std::vector<std::size_t>{3, 5}));

    // Enciphered frames are deciphered one by one and handed over as packets.
    link->setEncrypt(true, 1, 0x79573413u, 0xF1DFBC9Bu);
    const Bytes msg = pattern(19, 3);
    ASSERT_EQ(link->send(msg.data(), 19), 1);
    socket.reads.push_back(socket.sent.back());
    link->onReadable(0);
    EXPECT_EQ(runs.runs.size(), 2u);
    EXPECT_EQ(runs.packets.back(), msg);
}
