#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
// One network adapter as the system lists it.
struct NetAdapter
{
    // Interface types keep the interface-MIB numbers the client tests.
    enum Type : std::int32_t
    {
        TypeOther = 1,
        TypeEthernet = 6,
        TypeLoopback = 24,
        TypeWireless = 71, // IEEE 802.11
    };

    std::string name;
    std::int32_t index = 0;
    std::int32_t type = TypeOther;
    std::vector<std::uint8_t> address; // hardware address, addr_len bytes
    std::string bus;                   // "pci", "usb"...; empty for a virtual adapter
};
} // namespace Platform
