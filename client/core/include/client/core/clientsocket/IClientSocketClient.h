#pragma once
#include <cstdint>

struct ProxySettings;

// The game connection as the rest of the client sees it.
class IClientSocketClient
{
public:
    // 1 when the attempt started (outcome as message 1034 or 1035), 0 when refused.
    virtual int connect(const char* host, std::int32_t port, const ProxySettings& proxy) = 0;
    virtual void close() = 0;
    // One message: 1 sent or queued, 0 refused, -1 not connected or over 4096 bytes.
    virtual int send(const void* data, std::int32_t length) = 0;
    // Follows the posted events, not the socket's own state.
    virtual bool isConnected() = 0;

protected:
    virtual ~IClientSocketClient() = default;
};
