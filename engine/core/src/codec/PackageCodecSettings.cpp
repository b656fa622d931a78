#include "engine/core/codec/PackageCodecSettings.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/settings/ConfigFile.h"
#include "engine/core/string/StringUtil.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace Ogre
{
namespace
{
template <class T>
void readSetting(const Ext::ConfigFile& config, const char* key, unsigned long long maximum, T& value)
{
    const std::string text = config.getSetting(key, "VFS");
    if (text.empty())
        return;
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed > maximum || text[0] == '-')
    {
        engineLog(ENGINE_LOG_ERROR, std::string("PackageCodecSettings: ") + key + " = " + text + " is no valid number");
        return;
    }
    value = static_cast<T>(parsed);
}
} // namespace

PackageCodecSettings PackageCodecSettings::fromConfig(const Ext::ConfigFile& config)
{
    PackageCodecSettings settings;
    readSetting(config, "package_seed", 0xFFFFFFFFull, settings.seed);
    readSetting(config, "package_magic0", 0xFFull, settings.magicXor0);
    readSetting(config, "package_magic1", 0xFFull, settings.magicXor1);
    readSetting(config, "lzma_memory_limit_mb", 0xFFFFFFFFull, settings.lzmaMemoryLimitMb);
    return settings;
}

PackageCodecSettings PackageCodecSettings::fromFile(const std::string& fileName)
{
    if (::access(Ext::StringUtil::toLongPath(fileName).c_str(), R_OK) != 0)
        return PackageCodecSettings();
    Ext::ConfigFile config;
    config.load(fileName, "\t:=", true);
    return fromConfig(config);
}
} // namespace Ogre
