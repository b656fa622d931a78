#pragma once
#include <memory>

namespace Tessel
{
struct LogFileState;

// The log-file logger's writer: like the trace file, with four name forms and
// a size check every 1000 lines.
class LogFileWriter
{
public:
    static const int CheckInterval = 1000;

    LogFileWriter();
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // sizeLimit -1: no limit, no number in the name.
    bool open(const char* name, const char* dir, bool timeStamped, int sizeLimit);
    bool openFile(const char* path);
    void write(const char* text, int level = 0);
    void writeRaw(const void* data, unsigned length);
    void setSizeLimit(int sizeLimit);
    void close();
    const char* getFileName() const;

private:
    // Opens the next numbered file once the size limit is passed.
    static bool reopen(void* owner);

    std::unique_ptr<LogFileState> m_state;
};

// Opens the file of the static log-file logger (time-stamped).
bool openLogFile(const char* dir, const char* name, int sizeLimit);
} // namespace Tessel
