// Builds the client folder from the data sources: text tables and settings
// (.csv, .ini, .txt) are kept in UTF-8 and written in GBK, as the client reads
// them; every other file is copied. Files already up to date are left alone.
// Sources of binary tables ("X.dbc.csv") go, in GBK, to the staging folder
// instead, where the .dbc writer picks them up.
//   tablebuild <source folder> <client folder> [staging folder]
#include "tessel/string/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isText(const fs::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".csv" || ext == ".ini" || ext == ".txt";
}

bool isDbcSource(const fs::path& p)
{
    const std::string name = p.filename().string();
    const std::string suffix = ".dbc.csv";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool writeIfChanged(const fs::path& p, const std::string& bytes)
{
    if (fs::exists(p) && readBytes(p) == bytes)
        return true;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        std::fprintf(stderr, "usage: %s <source folder> <client folder> [staging folder]\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path target = argv[2];
    const fs::path staging = argc > 3 ? fs::path(argv[3]) : target;
    int failures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source))
    {
        if (!entry.is_regular_file())
            continue;
        const fs::path rel = fs::relative(entry.path(), source);
        std::string bytes = readBytes(entry.path());
        if (isText(entry.path()))
        {
            // A UTF-8 byte order mark is not part of the text.
            if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
                bytes.erase(0, 3);
            bool ok = false;
            std::string gbk = Tessel::StringUtil::utf8ToGbk(bytes, &ok);
            if (!ok)
            {
                std::fprintf(stderr, "%s: not UTF-8 text that GBK can hold\n", entry.path().c_str());
                ++failures;
                continue;
            }
            bytes.swap(gbk);
        }
        const fs::path out = (isDbcSource(entry.path()) ? staging : target) / rel;
        if (!writeIfChanged(out, bytes))
        {
            std::fprintf(stderr, "%s: cannot write\n", out.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
