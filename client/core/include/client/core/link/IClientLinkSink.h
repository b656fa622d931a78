#pragma once
#include <cstdint>

// The link's own sink (the client socket).
class IClientLinkSink
{
public:
    virtual void onConnectFailed(std::int32_t index, const char* text, std::int32_t code) = 0;
    virtual void onConnected(std::int32_t index) = 0;
    // data points into the link's receive buffer and is valid during the call only.
    virtual int onData(std::int32_t index, const std::uint8_t* data, std::int32_t length) = 0;
    virtual void onError(std::int32_t index, const char* text, std::int32_t code) = 0;
    virtual void release() = 0;

protected:
    virtual ~IClientLinkSink() = default;
};
