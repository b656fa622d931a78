// The engine's settings-file reader against arbitrary bytes: the file is read from
// disk as the engine opens it, then every section and setting is walked.
#include "engine/core/settings/ConfigFile.h"

#include <OgreException.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
std::string settingsPath()
{
    static const std::string path = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return (base / ("korv-fuzz-settings-" + std::to_string(::getpid()) + ".cfg")).string();
    }();
    static const struct Cleanup
    {
        ~Cleanup() { std::remove(path.c_str()); }
    } cleanup;
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = settingsPath();
    if (std::FILE* f = std::fopen(path.c_str(), "wb"))
    {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    for (bool trim : {true, false})
    {
        Ogre::Ext::ConfigFile settings;
        try
        {
            settings.load(path, trim ? "\t:=" : "=", trim);
            for (const auto& section : settings.getSettingsBySection())
            {
                auto it = settings.getSettingsIterator(section.first);
                while (it.hasMoreElements())
                {
                    settings.getSetting(it.peekNextKey(), section.first);
                    it.moveNext();
                }
            }
        }
        catch (const Ogre::Exception&)
        {
        }
    }
    return 0;
}
