#include "engine/render/devicereport/LinuxDiagProvider.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Ogre
{
namespace Ext
{
namespace
{
std::string firstLine(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string trim(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// "key : value" lines of /proc files.
bool keyValue(const std::string& line, std::string& key, std::string& value)
{
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    key = trim(line.substr(0, colon));
    value = trim(line.substr(colon + 1));
    return true;
}
} // namespace

LinuxDiagProvider::LinuxDiagProvider(const std::string& fileSystemRoot) : mRoot(fileSystemRoot)
{
    while (mRoot.size() > 1 && mRoot.back() == '/')
        mRoot.pop_back();
}

std::string LinuxDiagProvider::path(const std::string& absolute) const
{
    return mRoot == "/" ? absolute : mRoot + absolute;
}

DiagContainer LinuxDiagProvider::read(const std::string& rendererName) const
{
    DiagContainer root;
    root.children.push_back(systemInfo());
    root.children.push_back(displayDevices(rendererName));
    root.children.push_back(soundDevices());
    return root;
}

DiagContainer LinuxDiagProvider::systemInfo() const
{
    DiagContainer info;
    info.name = "DxDiag_SystemInfo";
    info.addText("szOSEnglish", firstLine(path("/proc/sys/kernel/ostype")) + " " +
                                    firstLine(path("/proc/sys/kernel/osrelease")));
    info.addText("szMachineNameEnglish", firstLine(path("/proc/sys/kernel/hostname")));
    std::string model, flags;
    std::uint32_t processors = 0;
    std::ifstream cpu(path("/proc/cpuinfo"));
    for (std::string line, key, value; std::getline(cpu, line);)
        if (keyValue(line, key, value))
        {
            if (key == "processor")
                ++processors;
            else if (key == "model name" && model.empty())
                model = value;
            else if (key == "flags" && flags.empty())
                flags = value;
        }
    info.addText("szProcessorEnglish", model);
    info.addNumber("dwNumProcessors", processors);
    // Kept in the tree like the other providers' bit masks; the report leaves it out.
    info.addText("ExtendedCPUFunctionBitmasks", flags);
    std::ifstream memory(path("/proc/meminfo"));
    for (std::string line, key, value; std::getline(memory, line);)
        if (keyValue(line, key, value) && key == "MemTotal")
        {
            const unsigned long long kb = std::strtoull(value.c_str(), nullptr, 10);
            info.addNumber("dwPhysicalMemoryMB", std::uint32_t(std::min<unsigned long long>(kb / 1024, 0xFFFFFFFFull)));
            break;
        }
    return info;
}

DiagContainer LinuxDiagProvider::displayDevices(const std::string& rendererName) const
{
    DiagContainer devices;
    devices.name = "DxDiag_DisplayDevices";
    std::vector<std::string> cards;
    std::error_code error;
    const std::regex cardName("card[0-9]+");
    for (const auto& entry : std::filesystem::directory_iterator(path("/sys/class/drm"), error))
    {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, cardName))
            cards.push_back(name);
    }
    std::sort(cards.begin(), cards.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::size_t inUse = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (firstLine(path("/sys/class/drm/" + cards[i] + "/device/boot_vga")) == "1")
        {
            inUse = i;
            break;
        }
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        const std::string device = path("/sys/class/drm/" + cards[i] + "/device");
        DiagContainer card;
        card.name = cards[i];
        card.addText("szDeviceName", cards[i]);
        if (i == inUse)
            card.addText("szDescription", rendererName);
        card.addText("szVendorId", firstLine(device + "/vendor"));
        card.addText("szDeviceId", firstLine(device + "/device"));
        card.addText("szDriverName", std::filesystem::read_symlink(device + "/driver", error).filename().string());
        devices.children.push_back(card);
    }
    return devices;
}

DiagContainer LinuxDiagProvider::soundDevices() const
{
    DiagContainer sound;
    sound.name = "DxDiag_SoundDevices";
    // " 0 [PCH            ]: HDA-Intel - HDA Intel PCH"
    const std::regex cardLine(R"(^\s*([0-9]+)\s*\[([^\]]*)\]:\s*(.*?)\s+-\s+(.*)$)");
    std::ifstream cards(path("/proc/asound/cards"));
    for (std::string line; std::getline(cards, line);)
    {
        std::smatch match;
        if (!std::regex_match(line, match, cardLine))
            continue;
        DiagContainer card;
        card.name = "card" + match[1].str();
        card.addText("szDescription", trim(match[4].str()));
        card.addText("szDriverName", trim(match[3].str()));
        card.addText("szId", trim(match[2].str()));
        sound.children.push_back(card);
    }
    return sound;
}
} // namespace Ext
} // namespace Ogre
