#pragma once
#include "platform/netif/NetAdapter.h"

#include <string>
#include <vector>

namespace Platform
{
// The machine's network adapters, read from the kernel's interface folder
// (/sys/class/net; tests hand in a folder of their own).
class NetAdapterList
{
public:
    static const char* const DefaultRoot;

    // Every adapter in interface-index order; empty when the folder cannot be read.
    static std::vector<NetAdapter> read(const std::string& root = DefaultRoot);
    // The bus the named adapter's device sits on ("pci", "usb"...); empty when
    // it has no device (virtual) or is unknown.
    static std::string busOf(const std::string& root, const std::string& name);
};
} // namespace Platform
