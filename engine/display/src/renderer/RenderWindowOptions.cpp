#include "engine/display/renderer/RenderWindowOptions.h"

#include <OgreStringConverter.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Ogre
{
const char* const GL_RENDER_SYSTEM_NAME = "OpenGL Rendering Subsystem";

namespace
{
unsigned number(const std::string& text)
{
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return v > 0 ? static_cast<unsigned>(v) : 0u;
}
} // namespace

bool parseVideoMode(const std::string& text, VideoModeText& mode)
{
    mode = VideoModeText();
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    mode.width = number(text.substr(0, x));
    const std::size_t at = text.find('@', x);
    mode.height = number(text.substr(x + 1, at == std::string::npos ? std::string::npos : at - x - 1));
    if (at != std::string::npos)
    {
        const std::size_t dash = text.rfind('-');
        if (dash != std::string::npos && dash > at)
            mode.depth = text.substr(at + 1, dash - at - 1);
        StringUtil::trim(mode.depth);
    }
    return true;
}

std::string videoModeText(unsigned width, unsigned height, const std::string& depth)
{
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + depth + "-bit colour";
}

AntiAliasingParams parseAntiAliasing(const std::string& value)
{
    AntiAliasingParams p;
    const std::size_t blank = value.find(' ');
    const int n = blank == std::string::npos ? 0 : std::atoi(value.c_str() + blank + 1);
    if (value.compare(0, 11, "NonMaskable") == 0)
    {
        p.fsaa = "1";
        p.quality = std::to_string(n - 1);
    }
    else if (value.compare(0, 5, "Level") == 0)
    {
        p.fsaa = std::to_string(n);
        p.quality = "0";
    }
    return p;
}

std::vector<std::pair<unsigned, unsigned>> listVideoModes(const ConfigOptionMap& options)
{
    std::vector<std::pair<unsigned, unsigned>> modes;
    auto found = options.find("Video Mode");
    if (found == options.end())
        return modes;
    for (const String& value : found->second.possibleValues)
    {
        VideoModeText mode;
        if (parseVideoMode(value, mode) && mode.width > 1023)
            modes.emplace_back(mode.width, mode.height);
    }
    std::sort(modes.begin(), modes.end());
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

void bestVideoMode(const std::vector<std::pair<unsigned, unsigned>>& modes, unsigned& width, unsigned& height)
{
    if (modes.empty())
        return;
    // Compared as 16-bit values, as the mode list holds them.
    const std::pair<std::uint16_t, std::uint16_t> wanted(static_cast<std::uint16_t>(width),
                                                         static_cast<std::uint16_t>(height));
    for (const auto& mode : modes)
    {
        const std::pair<std::uint16_t, std::uint16_t> m(static_cast<std::uint16_t>(mode.first),
                                                        static_cast<std::uint16_t>(mode.second));
        if (!(m < wanted))
        {
            width = mode.first;
            height = mode.second;
            return;
        }
    }
    width = modes.back().first;
    height = modes.back().second;
}

void bestVideoMode(const ConfigOptionMap& options, unsigned& width, unsigned& height)
{
    bestVideoMode(listVideoModes(options), width, height);
}
} // namespace Ogre
