#pragma once
#include <cstdint>
#include <mutex>

namespace Platform
{
class SocketEvent;

// Network event bits, as the client tests them.
enum NetEventBits : long
{
    NET_READ = 1 << 0,
    NET_WRITE = 1 << 1,
    NET_CONNECT = 1 << 4,
    NET_CLOSE = 1 << 5,
};

// What happened on a socket since the last look, with an error code for each
// event bit (index = bit number).
struct NetworkEvents
{
    long events = 0;
    int errors[10] = {};
};

// An IPv4 TCP socket. Calls return 0 or a NetError code. Selected onto a
// SocketEvent it reports its events edge-like, as the client expects: a read
// event once until the next receive, a write event once after a send could
// not take everything, a connect event once, a close event once.
// By default every receive re-arms the read event; a reader that always reads
// until WouldBlock sets drain mode, where only a receive that empties the
// socket re-arms it: one read event per burst instead of one per receive.
class TcpSocket
{
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    int open();
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int nativeHandle() const { return m_fd; }

    int setKeepAlive(bool on);
    int setSendBuffer(int bytes);
    int setBlocking(bool blocking);
    void setDrainReads(bool on);

    // 0 when connected at once; WouldBlock when a non-blocking connect is under way.
    int connect(const std::uint8_t address[4], std::uint16_t port);
    // `taken` gets the bytes the system accepted.
    int send(const void* data, int length, int& taken);
    // `got` 0 with result 0: the peer closed.
    int receive(void* buffer, int length, int& got);
    // Blocking sockets: waits for all `length` bytes (fewer only at close or failure).
    int receiveAll(void* buffer, int length, int& got);
    // Waits at most timeoutMs until the socket can be read (or written, forWrite):
    // 0 when it can, NetError::TimedOut when the time ran out, another code on failure.
    int wait(bool forWrite, int timeoutMs);
    // The outcome of a non-blocking connect that has become writable (0: connected).
    int pendingError();
    // Ends both directions but keeps the descriptor: a thread waiting on it returns.
    // Safe from any thread.
    void shutdown();

    // Selects `mask` (NetEventBits) onto the event and makes the socket non-blocking.
    int selectEvents(SocketEvent* event, long mask);
    // The events that occurred, each reported once; clears them.
    int enumNetworkEvents(NetworkEvents& out);

    // For SocketEvent::waitAny: the descriptor and poll flags to watch; false when none.
    bool pollInterest(int& fd, short& events);

private:
    short interestLocked() const;
    void armLocked(long bits);

    int m_fd = -1;
    SocketEvent* m_event = nullptr;
    std::mutex m_stateMutex; // the armed bits, read by the waiting thread
    long m_selected = 0;
    long m_armed = 0;
    bool m_connectPending = false;
    bool m_drainReads = false;
    int m_lostError = 0; // a reset seen by send or receive, for the close event
};
} // namespace Platform
