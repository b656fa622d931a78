#pragma once
#include <cstdint>

namespace Standin
{
// A listening TCP socket on 127.0.0.1.
class LoopbackListener
{
public:
    LoopbackListener() = default;
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // port 0: an ephemeral port.
    bool open(std::uint16_t port);
    void close();
    int fd() const { return m_fd; }
    std::uint16_t port() const { return m_port; }
    // A connection accepted within timeoutMs, or -1.
    int accept(int timeoutMs);

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

// Small blocking-socket helpers shared by the server and the proxies.
class SocketIo
{
public:
    // Connects to 127.x.x.x only; -1 on failure.
    static int connectLoopback(const std::uint8_t address[4], std::uint16_t port);
    // Writes everything, waiting for room up to timeoutMs in all.
    static bool writeAll(int fd, const void* data, std::size_t size, int timeoutMs);
    // Reads exactly size bytes within timeoutMs in all.
    static bool readAll(int fd, void* data, std::size_t size, int timeoutMs);
    // Closes with a reset instead of an orderly close.
    static void closeWithReset(int fd);
};
} // namespace Standin
