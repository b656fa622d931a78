#pragma once
#include "client/core/clientsocket/CClientSocketHelper.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/link/IClientLinkSink.h"
#include "platform/window/WindowMessage.h"

#include <cstdint>

class IClientLink;
class ReceivedPacketQueue;

// The game connection: owns the link (index 0), turns its events into messages
// of the main window and queues every received packet for the main loop.
class ClientSocket : public IClientSocketClient, public IClientLinkSink
{
public:
    // Messages posted to the main window.
    static constexpr std::uint32_t MsgConnected = Platform::MSG_USER + 10;      // 1034: 0, 0
    static constexpr std::uint32_t MsgConnectFailed = Platform::MSG_USER + 11;  // 1035: text, code
    static constexpr std::uint32_t MsgReceivedPacket = Platform::MSG_USER + 12; // 1036: fired by the main loop
    static constexpr std::uint32_t MsgLinkError = Platform::MSG_USER + 13;      // 1037: code, text

    explicit ClientSocket(ReceivedPacketQueue& queue);
    ~ClientSocket() override;
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    // Makes the link; messages go to mainWindow. False when no link could be made.
    bool init(Platform::WindowHandle mainWindow);

    int connect(const char* host, std::int32_t port, const ProxySettings& proxy) override;
    void close() override;
    int send(const void* data, std::int32_t length) override;
    bool isConnected() override { return m_connected != 0; }

    IClientLink* getLink() const { return m_link; }

    void onConnectFailed(std::int32_t index, const char* text, std::int32_t code) override;
    void onConnected(std::int32_t index) override;
    // Copies the packet (or a run of frames) into the queue's pool; onDataEnd publishes the batch.
    int onData(std::int32_t index, const std::uint8_t* data, std::int32_t length) override;
    void onFrames(std::int32_t index, const std::uint8_t* frames, std::int32_t bytes, std::int32_t count) override;
    void onDataEnd(std::int32_t index) override;
    void onError(std::int32_t index, const char* text, std::int32_t code) override;
    void release() override;
    // Closes the link and releases the factory's proxy window; called at shutdown,
    // before the factory (a static) is gone.
    void shutdown();

private:
    CClientSocketHelper m_factoryHolder;
    IClientLink* m_link = nullptr;
    std::uint8_t m_connected = 0;
    ReceivedPacketQueue& m_queue;
    Platform::WindowHandle m_mainWindow = 0;
};
