// "./config/Display.cfg" and the render window's option texts against arbitrary bytes:
// whatever loads saves to a file that loads and saves to the same text again.
#include "engine/display/renderer/RenderWindowOptions.h"
#include "engine/display/settings/DisplaySetting.h"

#include "../../../tessel/tests/support/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
std::string folder()
{
    // One scratch folder a run, removed again when the run ends.
    static const TempFolder scratch("fuzz-display");
    return scratch.ok() ? scratch.path() : std::string("/tmp");
}

std::string readAll(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Ogre::VideoModeText mode;
    Ogre::parseVideoMode(text, mode);
    Ogre::parseAntiAliasing(text);

    const std::string input = folder() + "/in.cfg";
    const std::string first = folder() + "/first.cfg";
    const std::string second = folder() + "/second.cfg";
    std::ofstream(input, std::ios::binary | std::ios::trunc) << text;
    Ogre::DisplaySetting settings;
    settings.setFileName(input);
    settings.load();
    settings.setFileName(first);
    settings.save();

    Ogre::DisplaySetting again;
    again.setFileName(first);
    again.load();
    again.setFileName(second);
    again.save();
    if (readAll(first) != readAll(second))
        std::abort();
    return 0;
}
