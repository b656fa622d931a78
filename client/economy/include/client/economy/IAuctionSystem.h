#pragma once
#include <cstdint>

// The auction house.
class IAuctionSystem
{
public:
    // One message of module 11; false without a main player.
    virtual bool onMessage(std::uint8_t subId, const void* data, std::int32_t length) = 0;

protected:
    ~IAuctionSystem() = default;
};
