#include "client/entities/SharingSettings.h"

#include "client/core/log/Client.h"
#include "tessel/cfgreader/IniConfig.h"

#include <cctype>
#include <cstring>

namespace
{
std::string& settingsFile()
{
    static std::string path = SharingSettings::DefaultFile;
    return path;
}

struct Setting
{
    const char* key;
    SharingConfig::Text slot;
    std::size_t length;
    bool hex;
};

const Setting kSettings[] = {
    {"FirstAppKey", SharingConfig::FirstAppKey, 9, false},
    {"FirstAppSecret", SharingConfig::FirstAppSecret, 32, true},
    {"SecondAppKey", SharingConfig::SecondAppKey, 10, false},
    {"SecondAppSecret", SharingConfig::SecondAppSecret, 32, true},
};

bool wellFormed(const std::string& value, const Setting& s)
{
    if (value.size() != s.length)
        return false;
    for (unsigned char c : value)
        if (s.hex ? !std::isxdigit(c) : !std::isdigit(c))
            return false;
    return true;
}

// A text field of the record: at most size - 1 bytes, ending at its first zero.
std::string field(const std::uint8_t* record, std::size_t offset, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string(text, ::strnlen(text, size - 1));
}
} // namespace

const char* const SharingSettings::DefaultFile = "config/Game.ini";

void SharingSettings::setFile(const std::string& path)
{
    settingsFile() = path.empty() ? DefaultFile : path;
}

SharingConfig SharingSettings::build(const std::uint8_t* record)
{
    SharingConfig config;
    Tessel::IniConfig ini;
    const bool loaded = ini.loadFile(settingsFile().c_str());
    for (const Setting& s : kSettings)
    {
        const std::string value = loaded ? ini.getString("Sharing", s.key, "").c_str() : std::string();
        if (value.empty())
            continue;
        if (wellFormed(value, s))
            config.texts[s.slot] = value;
        else
            CLIENT_LOG_E("[SharingSettings::build]setting Sharing.%s is not of its form: left empty", s.key);
    }
    if (record)
    {
        config.texts[SharingConfig::RecordText377] = field(record, 377, 33);
        config.texts[SharingConfig::RecordText443] = field(record, 443, 33);
        config.texts[SharingConfig::RecordText410] = field(record, 410, 33);
        config.texts[SharingConfig::RecordText476] = field(record, 476, 33);
    }
    return config;
}
