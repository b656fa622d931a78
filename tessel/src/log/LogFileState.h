#pragma once
// State and file handling shared by the trace file and the log-file writer.
#include <cstdint>
#include <cstdio>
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
    // Bytes written to the file since it was opened (its size: it is opened empty).
    std::uint64_t written = 0;

    ~LogFileState() { close(); }

    // "dir/name" with '\' turned into '/' and no doubled separator.
    static std::string join(const std::string& dir, const std::string& name);
    // "YY-MM-DD-hh-mm-ss" of the local time now.
    static std::string stamp();
    static void createDirChain(const std::string& dir);

    bool openPath(const std::string& path, const char* mode);
    void close();
    // Opens the owner's next numbered file; whether it worked.
    using Reopen = bool (*)(void* owner);
    // Writes one line, checking the size every 'interval' lines; reopen opens
    // the next numbered file.
    void write(const char* text, int interval, Reopen reopen, void* owner);
    // Writes bytes straight to the descriptor; false when the file refused them.
    bool writeBytes(const void* data, std::size_t length);
};
} // namespace Tessel
