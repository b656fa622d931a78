#include "platform/net/HostLookup.h"

#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Platform
{
bool HostLookup::ipv4(const char* name, std::uint8_t out[4])
{
    if (!name || !*name)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &res) != 0 || !res)
        return false;
    bool ok = false;
    for (addrinfo* a = res; a; a = a->ai_next)
    {
        if (a->ai_family == AF_INET && a->ai_addr)
        {
            const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            std::memcpy(out, &sin->sin_addr, 4);
            ok = true;
            break;
        }
    }
    ::freeaddrinfo(res);
    return ok;
}
} // namespace Platform
