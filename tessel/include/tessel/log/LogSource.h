#pragma once

namespace Tessel
{
struct LogSourceData;
class LogManager;

// Levels 0..7, letters "LDINWEFS". The library and the client log almost
// everything at level 5 (E).
enum LogLevel
{
    LOG_L = 0,
    LOG_D = 1,
    LOG_I = 2,
    LOG_N = 3,
    LOG_W = 4,
    LOG_E = 5,
    LOG_F = 6,
    LOG_S = 7,
};

// A named entry point for log lines. Callers test isEnabled before formatting.
class LogSource
{
public:
    // Longest line handed to the loggers, header and text together, without the line feed.
    static const int MaxLine = 4094;

    explicit LogSource(const char* name, LogSource* parent = nullptr);
    virtual ~LogSource();
    LogSource(const LogSource&) = delete;
    LogSource& operator=(const LogSource&) = delete;

    virtual void log(int level, const char* file, int line, const char* text);
    virtual void logRaw(int level, const char* text);
    virtual int getLevel() const;
    virtual bool isEnabled(int level) const;

    void setManager(LogManager* manager);
    void setParent(LogSource* parent);
    void setName(const char* name);
    const char* getName() const;
    LogSourceData* data() const { return m_data; }

private:
    LogSourceData* m_data;
};

// A source attached to the LogManager singleton from construction.
class TraceLogSource : public LogSource
{
public:
    explicit TraceLogSource(const char* name, LogSource* parent = nullptr);
};

// Writes the time stamp of log lines ("%m%d %H:%M:%S.mmm") into buffer (>= 128 chars).
char* formatLogTime(char* buffer);
} // namespace Tessel
