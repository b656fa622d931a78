#pragma once
#include "standin/LoopbackListener.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Standin
{
// A SOCKS 4 or SOCKS 5 proxy on 127.0.0.1 (CONNECT only, to loopback targets),
// relaying bytes both ways once the handshake is done.
class SocksProxy
{
public:
    struct Options
    {
        int version = 5;
        // SOCKS 5: when set, user name and password authentication is required.
        std::string user;
        std::string password;
        // SOCKS 5: address type of the bound address in the reply (1 IPv4, 3 name, 4 IPv6).
        std::uint8_t replyAddressType = 1;
        // Accepts and never answers (until stopped): a proxy that hangs.
        bool silent = false;
    };

    explicit SocksProxy(Options options);
    ~SocksProxy();
    SocksProxy(const SocksProxy&) = delete;
    SocksProxy& operator=(const SocksProxy&) = delete;

    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const { return m_listener.port(); }

    // Handshakes that reached their target.
    int getRelayCount() const { return m_relays; }
    // Handshakes the proxy refused or that broke off.
    int getRefusedCount() const { return m_refused; }
    // Connections accepted.
    int getAcceptedCount() const { return m_accepted; }

private:
    void acceptLoop();
    void serve(int client);
    int handshake5(int client);
    int handshake4(int client);
    void relay(int a, int b);

    Options m_options;
    LoopbackListener m_listener;
    std::atomic<bool> m_running{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::vector<std::thread> m_workers;
    std::set<int> m_open; // descriptors to shut down on stop
    std::atomic<int> m_relays{0};
    std::atomic<int> m_refused{0};
    std::atomic<int> m_accepted{0};
};
} // namespace Standin
