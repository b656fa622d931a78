#pragma once
#include <cstdint>

struct ProxySettings;
class IClientClientSocketSink;

// The TCP connection under a client link.
class IClientClientSocket
{
public:
    enum : std::int32_t
    {
        OptionQueueLimit = 1,    // set the queue limit (1..10,000,000); out: the previous one
        OptionGetQueueLimit = 2, // out: the queue limit
        OptionGetHandle = 3,     // out: the socket handle
    };

    // 1 accepted (the outcome is reported later), 0 refused.
    virtual int connect(const char* host, std::int32_t port, const ProxySettings* proxy) = 0;
    virtual void close() = 0;
    // 1 sent or queued, 0 refused.
    virtual int send(const void* data, std::int32_t length) = 0;
    // 1 or 0; *size: room on entry, bytes received on return.
    virtual int receive(void* buffer, std::int32_t* size) = 0;
    virtual bool isConnected() = 0;
    virtual int setOption(std::int32_t kind, std::int32_t value, std::int32_t* out) = 0;
    virtual void setSink(IClientClientSocketSink* sink) = 0;
    virtual std::int32_t getLinkIndex() = 0;
    // Counts the socket handles made; tells one connection from the next.
    virtual std::int32_t getConnectionSerial() = 0;
    virtual void release() = 0;

protected:
    virtual ~IClientClientSocket() = default;
};
