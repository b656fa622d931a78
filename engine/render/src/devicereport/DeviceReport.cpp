#include "engine/render/devicereport/DeviceReport.h"

#include <cstdio>
#include <fstream>

namespace Ogre
{
namespace Ext
{
const char* const DeviceReport::REPORT_PATH = "log/dxInfor.log";
const char* const DeviceReport::DISPLAY_DEVICES = "DxDiag_DisplayDevices";

namespace
{
// The root's first three children only.
constexpr std::size_t ROOT_CHILDREN = 3;

void dumpContainer(const std::string& path, const DiagContainer& container, std::string& out)
{
    for (const DiagProperty& property : container.properties)
        out += DeviceReport::propertyLine(path, property);
    for (const DiagContainer& child : container.children)
        dumpContainer(path + " " + child.name, child, out);
}

void collectDescriptions(const std::string& path, const DiagContainer& container, std::vector<std::string>& out)
{
    if (path.find(DeviceReport::DISPLAY_DEVICES) != std::string::npos)
        for (const DiagProperty& property : container.properties)
        {
            const std::string line = DeviceReport::propertyLine(path, property);
            if (line.find("szDescription") != std::string::npos)
                out.push_back(line);
        }
    for (const DiagContainer& child : container.children)
        collectDescriptions(path + " " + child.name, child, out);
}
} // namespace

DiagProperty& DiagContainer::addText(const std::string& key, const std::string& value)
{
    properties.emplace_back();
    properties.back().name = key;
    properties.back().text = value;
    return properties.back();
}

DiagProperty& DiagContainer::addNumber(const std::string& key, std::uint32_t value, DiagProperty::Kind kind)
{
    properties.emplace_back();
    properties.back().name = key;
    properties.back().kind = kind;
    properties.back().number = value;
    return properties.back();
}

std::string DeviceReport::propertyLine(const std::string& path, const DiagProperty& property)
{
    if (!property.readable || property.name.empty() ||
        property.name.find("ExtendedCPUFunctionBitmasks") != std::string::npos)
        return std::string();
    std::string text;
    std::string number;
    switch (property.kind)
    {
    case DiagProperty::STRING:
        text = property.text;
        break;
    case DiagProperty::INT32:
    case DiagProperty::UINT32:
        // Unsigned values of 2^31 and more are written signed.
        number = std::to_string(std::int32_t(property.number));
        break;
    case DiagProperty::BOOL:
        number = property.number ? "true" : "false";
        break;
    case DiagProperty::OTHER:
        break;
    }
    return path + " " + property.name + " " + text + " " + number + "\n";
}

std::string DeviceReport::dumpDxDiagRoot(const DiagContainer& root)
{
    std::string out;
    for (std::size_t i = 0; i < root.children.size() && i < ROOT_CHILDREN; ++i)
        dumpContainer(root.children[i].name, root.children[i], out);
    return out;
}

std::vector<std::string> DeviceReport::displayDescriptions(const DiagContainer& root)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < root.children.size() && i < ROOT_CHILDREN; ++i)
        collectDescriptions(root.children[i].name, root.children[i], lines);
    return lines;
}

bool DeviceReport::hasDisplayDeviceChanged(const std::string& stored, const DiagContainer& root, std::string& found)
{
    const std::vector<std::string> lines = displayDescriptions(root);
    if (lines.empty())
        return false;
    // Any device's line keeps the report: with two devices it is not rewritten at every start.
    for (const std::string& line : lines)
        if (line == stored)
            return false;
    found = lines.front();
    return true;
}

bool DeviceReport::writeDxDiagReport(const std::string& path, const DiagContainer& root)
{
    std::string header;
    {
        std::ifstream in(path, std::ios::binary);
        if (in)
        {
            // The whole first line: a long description still compares equal to itself.
            std::string stored;
            std::getline(in, stored);
            if (!in.eof())
                stored += "\n";
            if (!hasDisplayDeviceChanged(stored, root, header))
                return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << header << dumpDxDiagRoot(root);
    return bool(out.flush());
}
} // namespace Ext
} // namespace Ogre
