#include "platform/netif/NetAdapterList.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <limits.h>
#include <sys/stat.h>

namespace Platform
{
const char* const NetAdapterList::DefaultRoot = "/sys/class/net";

namespace
{
std::string readLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "aa:bb:cc:..." into bytes; stops at the first malformed group.
std::vector<std::uint8_t> parseAddress(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::size_t i = 0;
    while (i + 2 <= text.size())
    {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            break;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        i += 2;
        if (i == text.size() || text[i] != ':')
            break;
        ++i;
    }
    return bytes;
}

std::int32_t adapterType(const std::string& dir)
{
    // The kernel marks 802.11 adapters by these entries, not by their ARP type.
    if (exists(dir + "/wireless") || exists(dir + "/phy80211"))
        return NetAdapter::TypeWireless;
    const int arpType = std::atoi(readLine(dir + "/type").c_str());
    if (arpType == 1) // ARPHRD_ETHER
        return NetAdapter::TypeEthernet;
    if (arpType == 772) // ARPHRD_LOOPBACK
        return NetAdapter::TypeLoopback;
    return NetAdapter::TypeOther;
}
} // namespace

std::string NetAdapterList::busOf(const std::string& root, const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return std::string();
    char resolved[PATH_MAX];
    if (!::realpath((root + "/" + name + "/device/subsystem").c_str(), resolved))
        return std::string();
    const std::string path(resolved);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<NetAdapter> NetAdapterList::read(const std::string& root)
{
    std::vector<NetAdapter> adapters;
    DIR* dir = ::opendir(root.c_str());
    if (!dir)
        return adapters;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const std::string path = root + "/" + name;
        if (!exists(path + "/ifindex"))
            continue;
        NetAdapter adapter;
        adapter.name = name;
        adapter.index = std::atoi(readLine(path + "/ifindex").c_str());
        adapter.type = adapterType(path);
        adapter.address = parseAddress(readLine(path + "/address"));
        const int length = std::atoi(readLine(path + "/addr_len").c_str());
        if (length >= 0 && static_cast<std::size_t>(length) < adapter.address.size())
            adapter.address.resize(static_cast<std::size_t>(length));
        adapter.bus = busOf(root, name);
        adapters.push_back(adapter);
    }
    ::closedir(dir);
    std::sort(adapters.begin(), adapters.end(),
              [](const NetAdapter& a, const NetAdapter& b) { return a.index < b.index; });
    return adapters;
}
} // namespace Platform
