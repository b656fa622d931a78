#pragma once
#include <cstdint>

// Traffic counters of the link sockets.
class ISocketDataMonitor
{
public:
    virtual ~ISocketDataMonitor() = default;
    virtual std::uint32_t getSendRate() = 0;          // sent bytes per second
    virtual std::uint32_t getReceiveRate() = 0;       // received bytes per second
    virtual std::uint32_t getSendPacketRate() = 0;    // sends per minute
    virtual std::uint32_t getReceivePacketRate() = 0; // receives per minute
    virtual std::uint32_t getSentBytes() = 0;
    virtual std::uint32_t getReceivedBytes() = 0;
    virtual std::uint32_t getSendCount() = 0;
    virtual std::uint32_t getReceiveCount() = 0;
    virtual void reset() = 0;
};
