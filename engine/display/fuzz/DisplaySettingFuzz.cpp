// "./config/Display.cfg" and the render window's option texts against arbitrary bytes:
// whatever loads saves to a file that loads and saves to the same text again.
#include "engine/display/renderer/RenderWindowOptions.h"
#include "engine/display/settings/DisplaySetting.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// One scratch folder a run, removed again when the run ends.
struct ScratchFolder
{
    std::string path;
    ScratchFolder()
    {
        char pattern[] = "/tmp/korv_fuzz_display_XXXXXX";
        if (const char* made = mkdtemp(pattern))
            path = made;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

std::string folder()
{
    static const ScratchFolder scratch;
    return scratch.path.empty() ? std::string("/tmp") : scratch.path;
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
