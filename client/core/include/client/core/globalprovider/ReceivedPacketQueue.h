#pragma once
#include "client/core/globalprovider/ReceivedPacket.h"

#include <cstddef>
#include <deque>
#include <mutex>

// The registry's queue of received packets, oldest first, under its own lock.
// Producers: the client socket and the path worker; consumer: the main loop.
class ReceivedPacketQueue
{
public:
    ReceivedPacketQueue() = default;
    // Frees the packets nobody took.
    virtual ~ReceivedPacketQueue();
    ReceivedPacketQueue(const ReceivedPacketQueue&) = delete;
    ReceivedPacketQueue& operator=(const ReceivedPacketQueue&) = delete;

    // Appends; the queue takes ownership of packet.data.
    void pushReceivedPacket(const ReceivedPacket& packet);
    // The oldest packet, removed; false when empty. The caller frees its data.
    bool popReceivedPacket(ReceivedPacket& out);

    std::size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::deque<ReceivedPacket> m_packets;
};
