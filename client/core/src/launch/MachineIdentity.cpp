#include "client/core/launch/MachineIdentity.h"

#include "platform/netif/NetAdapterList.h"

#include <cstdio>

const char* const MachineIdentity::DefaultMacText = "ff-ee-ff-cc";

MachineIdentity::MachineIdentity(const std::string& netRoot)
    : m_netRoot(netRoot.empty() ? Platform::NetAdapterList::DefaultRoot : netRoot)
{
}

bool MachineIdentity::isPhysicalAdapter(const char* name) const
{
    return name && Platform::NetAdapterList::busOf(m_netRoot, name) == "pci";
}

bool MachineIdentity::readMacAddress(char (&macText)[MacTextSize]) const
{
    for (const Platform::NetAdapter& adapter : Platform::NetAdapterList::read(m_netRoot))
    {
        if (!isPhysicalAdapter(adapter.name.c_str()) && adapter.type != Platform::NetAdapter::TypeWireless)
            continue;
        if (adapter.address.empty())
            return false;
        // Shorter addresses are padded with zeros rather than read past their end.
        unsigned char b[6] = {};
        for (std::size_t i = 0; i < 6 && i < adapter.address.size(); ++i)
            b[i] = adapter.address[i];
        std::snprintf(macText, MacTextSize, "%02X-%02X-%02X-%02X-%02X-%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
        return true;
    }
    return false;
}
