#pragma once
#include "standin/Frame.h"
#include "standin/LoopbackListener.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class DesEncrypter;

namespace Standin
{
// A game server of our own on 127.0.0.1 speaking the client's framing (and
// the DES payload cipher when switched on). It serves one client at a time (a
// new connection replaces the old one), records every message it receives and
// sends what its caller or its handlers tell it to.
class StandinServer
{
public:
    // Runs on the server's thread for each received message (payload without header).
    using Handler = std::function<void(StandinServer& server, const Bytes& payload)>;

    StandinServer();
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Listens on 127.0.0.1:port (0: an ephemeral port).
    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const { return m_listener.port(); }

    // DES with the 8-byte key of key0 then key1 (little-endian), as the link's setEncrypt.
    void setCipher(bool on, std::uint32_t key0 = 0, std::uint32_t key1 = 0);
    // While off, the server leaves received bytes in the socket (the client's sends back up).
    // Returns once the server's thread works with the new setting.
    void setReading(bool on);

    // Handlers by message id (module id, sub id); `onAny` sees every message.
    void on(std::uint8_t moduleId, std::uint8_t subId, Handler handler);
    void onAny(Handler handler);

    bool waitForClient(int timeoutMs);
    int getAcceptedCount() const;
    bool isClientConnected() const;
    // True once the current client has gone (closed by it or by us).
    bool waitForDisconnect(int timeoutMs);

    // Sends are queued and written by the server's thread, in order, so the
    // caller may be the client's own thread. False when there is no client.
    // One message in one frame.
    bool sendMessage(const Bytes& payload);
    // Several messages in one write.
    bool sendMessages(const std::vector<Bytes>& payloads);
    // Bytes as they are, in one write.
    bool sendRaw(const Bytes& bytes);
    // True once everything queued has been written (or the client is gone).
    bool waitForSent(int timeoutMs);
    // Orderly close (FIN) and reset (RST) of the current client, after what is queued.
    void closeClient();
    void resetClient();

    bool waitForMessages(std::size_t count, int timeoutMs);
    std::vector<Bytes> getMessages() const;
    std::size_t getMessageCount() const;
    Bytes getReceivedBytes() const;
    // The client sent bytes that are no valid frame.
    bool hasFramingError() const;
    void clearReceived();

private:
    enum class Action
    {
        Write,
        Close,
        Reset,
    };
    struct OutItem
    {
        Action action = Action::Write;
        Bytes bytes;
    };

    void run();
    void wake();
    void dropClientLocked(Action how);
    // Writes what the socket takes; false when the client went away.
    bool flushLocked();
    bool queueLocked(OutItem item);
    void receive(int client, std::vector<std::uint8_t>& buf);

    LoopbackListener m_listener;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    int m_wakeFd = -1;

    mutable std::mutex m_mutex; // client descriptor, receipts, the send queue
    std::condition_variable m_changed;
    int m_client = -1;
    int m_acceptedCount = 0;
    bool m_reading = true;
    bool m_readingApplied = true; // the setting the thread's current wait uses
    std::deque<OutItem> m_out;
    std::size_t m_outOffset = 0;
    std::unique_ptr<DesEncrypter> m_cipher;
    bool m_cipherOn = false;
    std::unique_ptr<FrameReader> m_reader;
    std::vector<Bytes> m_messages;
    Bytes m_raw;
    bool m_framingError = false;
    std::map<std::uint16_t, Handler> m_handlers;
    Handler m_anyHandler;
};
} // namespace Standin
