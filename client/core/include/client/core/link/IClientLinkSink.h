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
    // Every packet of one readable event has been handed to onData.
    virtual void onDataEnd(std::int32_t /*index*/) {}

protected:
    virtual ~IClientLinkSink() = default;
};
