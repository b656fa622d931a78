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
    // Every packet of one readable event has been handed to onData (or onFrames).
    virtual void onDataEnd(std::int32_t /*index*/) {}
    // count whole frames of plain packets, cut in place in the link's receive
    // buffer and valid during the call only: from frames on, `bytes` long, each a
    // u16 size (packet length + 2, above 2), a u16 left unused, then the packet.
    // A sink that keeps the packets takes the run in one piece; by default each
    // packet goes to onData in order.
    virtual void onFrames(std::int32_t index, const std::uint8_t* frames, std::int32_t bytes, std::int32_t count)
    {
        for (std::int32_t at = 0; count > 0 && at + 4 <= bytes; --count)
        {
            const std::int32_t size = frames[at] | (frames[at + 1] << 8);
            onData(index, frames + at + 4, size - 2);
            at += size + 2;
        }
    }

protected:
    virtual ~IClientLinkSink() = default;
};
