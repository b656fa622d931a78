#pragma once
#include "client/core/link/IClientClientSocket.h"
#include "client/core/link/ProxySettings.h"
#include "client/core/route/CCriticalSection.h"
#include "platform/net/TcpSocket.h"
#include "tessel/logicthread/IEventSink.h"

#include <cstdint>
#include <deque>
#include <memory>

class IThreadRoute;
namespace Platform
{
class SocketEvent;
}

// The event-driven TCP socket under a client link. Its network events are
// handled on the route's thread (connecting, event handling, flushing the send
// queue); send and receive are called from the main thread. One lock serialises both.
class CClientClientSocket : public IClientClientSocket, public Tessel::IEventSink
{
public:
    enum : std::int32_t
    {
        StateIdle = 0,
        StateConnectRequested = 1,
        StateConnecting = 2,
        StateConnected = 3,
    };
    static constexpr std::int32_t DefaultQueueLimit = 1000;

    // Registers with the route; null (with a line in the link error file) when that fails.
    static CClientClientSocket* createSocket(std::int32_t index, IClientClientSocketSink* sink, IThreadRoute* route);

    int connect(const char* host, std::int32_t port, const ProxySettings* proxy) override;
    void close() override;
    int send(const void* data, std::int32_t length) override;
    int receive(void* buffer, std::int32_t* size) override;
    bool isConnected() override;
    int setOption(std::int32_t kind, std::int32_t value, std::int32_t* out) override;
    void setSink(IClientClientSocketSink* sink) override;
    std::int32_t getLinkIndex() override { return m_linkIndex; }
    std::int32_t getConnectionSerial() override;
    void release() override;

    void onEvent(std::int32_t id) override;
    void onRemoved(std::int32_t) override {}

    std::int32_t getState();
    std::uint32_t getQueueCount();

    // Reads a dotted address of four numbers; false when the text is not one.
    static bool parseDottedAddress(const char* text, std::uint8_t out[4]);

private:
    struct Chunk
    {
        std::uint32_t length = 0;
        std::unique_ptr<std::uint8_t[]> data;
    };

    CClientClientSocket() = default;
    ~CClientClientSocket() override;

    void connectAttempt();
    bool resolve(const char* name, std::uint8_t out[4]);
    // The proxy path of connectAttempt; runs without the lock, m_socket is its own.
    bool proxyHandshake(const ProxySettings& proxy, const std::uint8_t proxyAddress[4],
                        const std::uint8_t address[4], std::uint16_t port);
    bool socks5Handshake(const ProxySettings& proxy, const std::uint8_t address[4], std::uint16_t port);
    bool socks4Handshake(const std::uint8_t address[4], std::uint16_t port);
    bool handshakeFailed(const char* text, std::int32_t code);
    // Waits for the socket within the handshake's time; false (and the code) when it runs out.
    bool waitSocket(bool forWrite);
    bool sendExact(const void* data, int length);
    bool receiveExact(void* buffer, int length);
    bool queueChunk(const std::uint8_t* data, std::uint32_t length);
    void flushQueue();
    void reportConnectFailed(const char* text, std::int32_t code);
    void reportError(const char* text, std::int32_t code);
    void reportSendFailure(int taken, std::int32_t code);

    IClientClientSocketSink* m_sink = nullptr;
    Platform::TcpSocket m_socket;
    std::int32_t m_state = StateIdle;
    char m_host[260] = {};
    std::uint16_t m_port = 0;
    Platform::SocketEvent* m_event = nullptr;
    std::int32_t m_eventId = -1;
    std::int32_t m_linkIndex = -1;
    std::int32_t m_queueLimit = DefaultQueueLimit;
    IThreadRoute* m_route = nullptr;
    CCriticalSection m_lock;
    std::deque<Chunk> m_sendQueue;
    ProxySettings m_proxy;
    std::int32_t m_connectionSerial = 0;
    // A proxy handshake is under way on the route's thread without the lock: close()
    // only shuts the socket down then, the route's thread closes it.
    bool m_handshaking = false;
    // The route's thread only.
    std::int64_t m_handshakeDeadline = 0;
    const char* m_handshakeFailText = nullptr;
    std::int32_t m_handshakeFailCode = 0;
};
