#pragma once
#include <cstdint>

// How a link socket reports; every operation carries the socket's link index.
class IClientClientSocketSink
{
public:
    // The attempt failed, or a read or write event came with an error.
    virtual void onConnectFailed(std::int32_t index, const char* text, std::int32_t code) = 0;
    virtual void onConnected(std::int32_t index) = 0;
    virtual void onReadable(std::int32_t index) = 0;
    // A failure on an established connection.
    virtual void onError(std::int32_t index, const char* text, std::int32_t code) = 0;
    virtual void release() = 0;

protected:
    virtual ~IClientClientSocketSink() = default;
};
