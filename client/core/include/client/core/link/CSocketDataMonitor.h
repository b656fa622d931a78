#pragma once
#include "client/core/link/ISocketDataMonitor.h"

#include <atomic>
#include <cstdint>

// The process-wide traffic counters; 32-bit, wrapping.
class CSocketDataMonitor : public ISocketDataMonitor
{
public:
    static CSocketDataMonitor& instance();

    std::uint32_t getSendRate() override;
    std::uint32_t getReceiveRate() override;
    std::uint32_t getSendPacketRate() override;
    std::uint32_t getReceivePacketRate() override;
    std::uint32_t getSentBytes() override { return m_sentBytes; }
    std::uint32_t getReceivedBytes() override { return m_receivedBytes; }
    std::uint32_t getSendCount() override { return m_sendCount; }
    std::uint32_t getReceiveCount() override { return m_receiveCount; }
    void reset() override;

    void addSent(std::uint32_t bytes);
    void addReceived(std::uint32_t bytes);

private:
    std::uint32_t elapsedMs() const;

    std::atomic<std::uint32_t> m_receivedBytes{0};
    std::atomic<std::uint32_t> m_sentBytes{0};
    std::atomic<std::uint32_t> m_receiveCount{0};
    std::atomic<std::uint32_t> m_sendCount{0};
    std::atomic<std::uint32_t> m_startTick{0};
};
