#pragma once
#include "client/core/cipher/Encrypter.h"
#include "client/core/link/IClientClientSocketSink.h"
#include "client/core/link/IClientLink.h"

#include <cstdint>

class CLinkProxyWnd;

// Cuts the received byte stream into packets (u16 length = 2 + payload, u16
// reserved, payload), runs the payload cipher and hands each packet to its
// sink; frames sent messages the same way. Runs on the main thread.
class CClientLink : public IClientClientSocketSink, public IClientLink
{
public:
    static constexpr std::int32_t ReceiveBufferSize = 16896;
    static constexpr std::int32_t SendBufferSize = 16384;
    static constexpr std::int32_t MaxSendPayload = 4096;
    static constexpr std::int32_t HeaderSize = 4;

    // A link attached at `index` of the proxy window (made on first use); null on failure.
    static IClientLink* createLink(std::int32_t index, IClientLinkSink* sink);

    CClientLink();

    // Gives the link a socket it owns (createLink does this through the proxy window).
    void attachSocket(IClientClientSocket* socket, CLinkProxyWnd* proxy);

    // IClientLink
    int connect(const char* host, std::int32_t port, const ProxySettings* proxy) override;
    void close() override;
    int receive(void* buffer, std::int32_t* size) override;
    IClientClientSocket* getSocket() override { return m_socket; }
    int send(const void* data, std::int32_t length) override;
    void setSink(IClientLinkSink* sink) override { m_sink = sink; }
    void release() override;
    void setEncrypt(bool enabled, std::int32_t kind, std::uint32_t key0, std::uint32_t key1) override;

    // IClientClientSocketSink (called from the proxy window on the main thread)
    void onConnectFailed(std::int32_t index, const char* text, std::int32_t code) override;
    void onConnected(std::int32_t index) override;
    void onReadable(std::int32_t index) override;
    void onError(std::int32_t index, const char* text, std::int32_t code) override;

    // The next whole packet: its payload length with *payload inside the receive
    // buffer; 0 when none is complete; -1 on a framing error (buffer emptied).
    std::int32_t extractFrame(std::uint8_t** payload);
    // Reads until a whole frame is buffered (1); 0 when the socket has nothing
    // more; -1 on a framing error (buffer emptied).
    std::int32_t fillFrame();

    bool isEncryptEnabled() const { return m_cipher.isEnabled(); }
    std::int32_t getBufferedBytes() const { return m_writePos - m_readPos; }

private:
    ~CClientLink() override;
    bool readMore();
    void emptyBuffer() { m_readPos = m_writePos = 0; }

    IClientLinkSink* m_sink = nullptr;
    IClientClientSocket* m_socket = nullptr;
    IClientClientSocket* m_framerSocket = nullptr;
    CLinkProxyWnd* m_proxy = nullptr;
    std::uint8_t m_receiveBuffer[ReceiveBufferSize];
    std::int32_t m_readPos = 0;
    std::int32_t m_writePos = 0;
    Encrypter m_cipher;
    std::uint8_t m_sendBuffer[SendBufferSize];
};
