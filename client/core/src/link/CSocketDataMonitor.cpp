#include "client/core/link/CSocketDataMonitor.h"

#include "platform/time/Clock.h"

CSocketDataMonitor& CSocketDataMonitor::instance()
{
    static CSocketDataMonitor monitor;
    return monitor;
}

std::uint32_t CSocketDataMonitor::elapsedMs() const
{
    std::uint32_t ms = static_cast<std::uint32_t>(Platform::Clock::tickMs()) - m_startTick.load();
    return ms == 0 ? 1 : ms;
}

std::uint32_t CSocketDataMonitor::getSendRate()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_sentBytes) * 1000 / elapsedMs());
}

std::uint32_t CSocketDataMonitor::getReceiveRate()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_receivedBytes) * 1000 / elapsedMs());
}

std::uint32_t CSocketDataMonitor::getSendPacketRate()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_sendCount) * 60 * 1000 / elapsedMs());
}

std::uint32_t CSocketDataMonitor::getReceivePacketRate()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_receiveCount) * 60 * 1000 / elapsedMs());
}

void CSocketDataMonitor::reset()
{
    m_receivedBytes = 0;
    m_sentBytes = 0;
    m_receiveCount = 0;
    m_sendCount = 0;
    m_startTick = static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

void CSocketDataMonitor::addSent(std::uint32_t bytes)
{
    m_sentBytes += bytes;
    ++m_sendCount;
}

void CSocketDataMonitor::addReceived(std::uint32_t bytes)
{
    m_receivedBytes += bytes;
    ++m_receiveCount;
}
