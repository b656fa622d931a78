#pragma once
// State and file handling shared by the trace file and the log-file writer.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace Tessel
{
struct LogFileState
{
    std::FILE* file = nullptr;
    std::string fileName;
    std::string dir = ".";
    std::string baseName = "untitled";
    bool timeStamped = false;
    std::int32_t lineCount = 0;
    std::int32_t fileNumber = 0;
    std::uint32_t sizeLimit = 0xFFFFFFFFu;

    ~LogFileState() { close(); }

    // "dir/name" with '\' turned into '/' and no doubled separator.
    static std::string join(const std::string& dir, const std::string& name);
    // "YY-MM-DD-hh-mm-ss" of the local time now.
    static std::string stamp();
    static void createDirChain(const std::string& dir);

    bool openPath(const std::string& path, const char* mode);
    void close();
    // Writes one line, checking the size every 'interval' lines; reopen opens
    // the next numbered file and returns whether it worked.
    void write(const char* text, int interval, const std::function<bool()>& reopen);
};
} // namespace Tessel
