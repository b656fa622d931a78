#pragma once
#include <cstdint>

// The client's chat.
class IChatSystem
{
public:
    // One chat message of module 3.
    virtual void handleMessage(std::uint8_t subId, const void* data, std::int32_t length) = 0;

protected:
    ~IChatSystem() = default;
};
