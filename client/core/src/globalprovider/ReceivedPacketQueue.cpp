#include "client/core/globalprovider/ReceivedPacketQueue.h"

ReceivedPacketQueue::~ReceivedPacketQueue()
{
    for (ReceivedPacket& p : m_packets)
        delete[] p.data;
}

void ReceivedPacketQueue::pushReceivedPacket(const ReceivedPacket& packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packets.push_back(packet);
}

bool ReceivedPacketQueue::popReceivedPacket(ReceivedPacket& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_packets.empty())
        return false;
    out = m_packets.front();
    m_packets.pop_front();
    return true;
}

std::size_t ReceivedPacketQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packets.size();
}
