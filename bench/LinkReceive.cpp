// The receive path: 100,000 small frames from the stand-in server through the
// link thread, the hidden window's messages, the framer and the client socket
// into the received-packet queue; beside a plain recv-and-cut loop reading the
// same frames from the same server over loopback.
#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"
#include "client/core/link/ProxySettings.h"
#include "client/core/route/LinkErrorFile.h"
#include "platform/window/MessageQueue.h"
#include "standin/Frame.h"
#include "standin/LoopbackListener.h"
#include "standin/StandinServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
const int kFrames = 100000;

// 100,000 frames of an 8-byte message (module 3, sub 1, six bytes), back to back.
Standin::Bytes burst()
{
    Standin::Bytes wire;
    for (int i = 0; i < kFrames; ++i)
    {
        Standin::Bytes payload = {0x03, 0x01, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 1, 2, 3, 4};
        Standin::Bytes f = Standin::Frame::build(payload);
        wire.insert(wire.end(), f.begin(), f.end());
    }
    return wire;
}

void pumpUntil(const std::function<bool()>& cond)
{
    auto& q = Platform::MessageQueue::current();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!cond() && std::chrono::steady_clock::now() < until)
    {
        Platform::WindowMessage m;
        while (q.peek(m))
            q.dispatch(m);
        if (!cond())
            q.waitMessage(5);
    }
}

void BM_LinkReceive(benchmark::State& state)
{
    LinkErrorFile::setPath("/dev/null");
    const Standin::Bytes wire = burst();
    Standin::StandinServer server;
    server.start();
    bool connected = false;
    auto& q = Platform::MessageQueue::current();
    auto window = q.createWindow("main", [&](const Platform::WindowMessage& m) {
        connected = connected || m.id == ClientSocket::MsgConnected;
        return 0;
    });
    ReceivedPacketQueue packets;
    {
        ClientSocket client(packets);
        client.init(window);
        client.connect("127.0.0.1", server.port(), ProxySettings{});
        pumpUntil([&] { return connected; });
        server.waitForClient(5000);
        if (!connected)
            state.SkipWithError("no connection");
        for (auto _ : state)
        {
            server.sendRaw(wire);
            std::size_t taken = 0;
            pumpUntil([&] {
                // Counted in a local, as the peer counts its frames: a count kept
                // behind the capture would be written back to memory every packet.
                std::size_t n = 0;
                ReceivedPacket p;
                while (packets.popReceivedPacket(p))
                {
                    releaseReceivedPacket(p);
                    ++n;
                }
                taken += n;
                return taken >= static_cast<std::size_t>(kFrames);
            });
            if (taken != static_cast<std::size_t>(kFrames))
                state.SkipWithError("frames lost");
        }
    }
    q.destroyWindow(window);
    state.counters["packets/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinkReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawRecvAndCut(benchmark::State& state)
{
    const Standin::Bytes wire = burst();
    Standin::StandinServer server;
    server.start();
    const std::uint8_t loopback[4] = {127, 0, 0, 1};
    int fd = Standin::SocketIo::connectLoopback(loopback, server.port());
    server.waitForClient(5000);
    std::vector<std::uint8_t> buf(16896);
    std::size_t used = 0;
    std::uint64_t sum = 0;
    for (auto _ : state)
    {
        server.sendRaw(wire);
        int frames = 0;
        while (frames < kFrames)
        {
            ssize_t n = ::recv(fd, buf.data() + used, buf.size() - used, 0);
            if (n <= 0)
            {
                state.SkipWithError("connection lost");
                break;
            }
            used += static_cast<std::size_t>(n);
            std::size_t at = 0;
            while (used - at >= 2)
            {
                std::size_t length = buf[at] | (buf[at + 1] << 8);
                if (used - at < length + 2)
                    break;
                sum += buf[at + 4];
                at += length + 2;
                ++frames;
            }
            std::memmove(buf.data(), buf.data() + at, used - at);
            used -= at;
        }
    }
    benchmark::DoNotOptimize(sum);
    ::close(fd);
    state.counters["packets/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawRecvAndCut)->Unit(benchmark::kMillisecond)->UseRealTime();

// The take side alone (no peer): the same 100,000 frames staged a read's run at a
// time as the client socket stages them, then popped and released as the main loop does.
void BM_TakePackets(benchmark::State& state)
{
    const Standin::Bytes wire = burst();
    const std::size_t readSize = 16896;
    auto packets = std::make_unique<ReceivedPacketQueue>();
    std::uint64_t sum = 0;
    for (auto _ : state)
    {
        for (std::size_t at = 0; at < wire.size(); at += readSize)
        {
            const std::size_t n = std::min(readSize, wire.size() - at);
            packets->stageFrames(wire.data() + at, static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n / 12));
        }
        packets->flushStaged();
        std::size_t taken = 0;
        ReceivedPacket p;
        while (packets->popReceivedPacket(p))
        {
            sum += p.data[2];
            releaseReceivedPacket(p);
            ++taken;
        }
        if (taken != static_cast<std::size_t>(kFrames))
            state.SkipWithError("frames lost");
    }
    benchmark::DoNotOptimize(sum);
    state.counters["packets/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TakePackets)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
