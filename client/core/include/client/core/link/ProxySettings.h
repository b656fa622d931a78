#pragma once
#include <cstdint>

// How the next connection attempt reaches the server. All zero: directly.
struct ProxySettings
{
    enum : std::int32_t
    {
        KindSocks4 = 4,
        KindSocks5 = 5,
    };

    std::int32_t enabled = 0;
    // 4 SOCKS 4, 5 SOCKS 5; any other value connects to the proxy without a handshake.
    std::int32_t kind = 0;
    char host[32] = {};
    std::uint16_t port = 0;
    char user[32] = {};
    char password[32] = {};
    // The whole proxy handshake (connect, greeting, authentication, request) must end
    // within this time; a silent proxy fails the connection like a refusing one.
    std::int32_t handshakeTimeoutMs = 10000;
};
