// The INI settings reader against arbitrary bytes: every getter on names found in
// the file, then a value set, saved and read back.
#include "FuzzFiles.h"
#include "tessel/cfgreader/IniConfig.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Section and key names as a reader would meet them: "[name]" and "name=" of each line.
void namesOf(const std::uint8_t* data, std::size_t size, std::vector<std::string>& sections,
             std::vector<std::string>& keys)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < text.size() && sections.size() + keys.size() < 64)
    {
        std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line[0] == '[' && line.find(']') != std::string::npos)
            sections.push_back(line.substr(1, line.find(']') - 1));
        else if (line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    }
    sections.push_back("");
    keys.push_back("");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string path = FuzzFiles::write("settings.ini", data, size);
    Tessel::IniConfig ini;
    if (!ini.loadFile(path.c_str()))
        return 0;
    std::vector<std::string> sections, keys;
    namesOf(data, size, sections, keys);
    for (const std::string& s : sections)
        for (const std::string& k : keys)
        {
            ini.getString(s.c_str(), k.c_str(), "d");
            ini.getInt(s.c_str(), k.c_str(), 0);
            ini.getShort(s.c_str(), k.c_str(), 0);
            ini.getFloat(s.c_str(), k.c_str(), 0);
        }
    // A value set beside whatever the file holds reads back after a save.
    if (!ini.setString("FuzzSection", "FuzzKey", "value 1") || !ini.save())
        return 0;
    Tessel::IniConfig again;
    if (!again.loadFile(path.c_str()) || std::string(again.getString("FuzzSection", "FuzzKey", "").c_str()) != "value 1")
    {
        std::string kept = FuzzFiles::write("failed-input.ini", data, size);
        std::fprintf(stderr, "fuzz_ini: a saved value did not read back; input kept in %s\n", kept.c_str());
        std::abort();
    }
    return 0;
}
