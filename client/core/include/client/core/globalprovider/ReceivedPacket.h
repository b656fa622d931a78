#pragma once
#include <cstdint>

// A received server message: an array made with new[] by whoever queues it and
// freed with delete[] by the consumer.
struct ReceivedPacket
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
};
