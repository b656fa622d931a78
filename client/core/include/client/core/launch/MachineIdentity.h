#pragma once
#include <cstddef>
#include <string>

// The machine's identity as sent to the game server: the hardware address of
// its first physical (PCI) or wireless network adapter.
class MachineIdentity
{
public:
    static const std::size_t MacTextSize = 20;
    static const char* const DefaultMacText; // "ff-ee-ff-cc"

    // netRoot: the kernel's interface folder (tests give one of their own).
    explicit MachineIdentity(const std::string& netRoot = std::string());

    // Writes "%02X-%02X-%02X-%02X-%02X-%02X" into macText; false (macText
    // unchanged) when no adapter qualifies or the chosen one has no address.
    bool readMacAddress(char (&macText)[MacTextSize]) const;
    // The adapter's device sits on the PCI bus.
    bool isPhysicalAdapter(const char* name) const;

private:
    std::string m_netRoot;
};
