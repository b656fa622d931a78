#pragma once
#include <cstdint>

struct ProxySettings;
class IClientClientSocket;
class IClientLinkSink;

// One game connection with its packet framing and payload cipher.
class IClientLink
{
public:
    // 0 without a socket.
    virtual int connect(const char* host, std::int32_t port, const ProxySettings* proxy) = 0;
    // Closes the socket, switches the cipher off and empties the receive buffer.
    virtual void close() = 0;
    virtual int receive(void* buffer, std::int32_t* size) = 0;
    virtual IClientClientSocket* getSocket() = 0;
    // One message (at most 4096 bytes) as one packet: 1 sent or queued, 0 refused
    // by the socket, -1 not connected or too long.
    virtual int send(const void* data, std::int32_t length) = 0;
    virtual void setSink(IClientLinkSink* sink) = 0;
    virtual void release() = 0;
    // kind 0 pass-through, 1 DES (key: key0 then key1, little-endian).
    virtual void setEncrypt(bool enabled, std::int32_t kind, std::uint32_t key0, std::uint32_t key1) = 0;

protected:
    virtual ~IClientLink() = default;
};
