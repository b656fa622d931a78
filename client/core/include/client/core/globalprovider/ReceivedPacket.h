#pragma once
#include "client/core/globalprovider/ReceivedPacketBlock.h"

#include <cstdint>

// A received server message. Its bytes lie either in a block of the received-
// packet pool (block set) or in an array made with new[] by whoever queued it
// (block null); the consumer hands it back with releaseReceivedPacket.
struct ReceivedPacket
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    ReceivedPacketBlock* block = nullptr;
};

// Frees the packet's bytes (back to its pool block, or delete[]) and clears it.
// Inline: the main loop releases every packet it takes.
inline void releaseReceivedPacket(ReceivedPacket& packet)
{
    if (packet.block)
        packet.block->release();
    else
        delete[] packet.data;
    packet = ReceivedPacket{};
}
