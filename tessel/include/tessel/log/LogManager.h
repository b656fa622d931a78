#pragma once
#include "platform/thread/CriticalSection.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tessel
{
class ILogger;
struct LogSourceData;

// Switchboard between log sources and loggers. Keeps every source's threshold
// at the lowest level any logger wants of it, so sources refuse lines cheaply.
class LogManager
{
public:
    LogManager();
    virtual ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    // The process-wide manager; never destroyed.
    static LogManager& instance();

    void registerLogger(ILogger* logger, int level, bool perSource);
    void unregisterLogger(ILogger* logger);
    void setLoggerLevel(ILogger* logger, int level);
    void setAllLoggersLevel(int level);

    void addSource(LogSourceData* source);
    void removeSource(LogSourceData* source);
    void dispatch(int level, LogSourceData* source, const char* line);
    void recomputeMinLevel();

    int minLevel() const { return m_minLevel; }

private:
    struct PerSource
    {
        int level;
        std::vector<LogSourceData*> sources;
    };
    static void recomputeThreshold(LogSourceData* source, int minLevel);

    std::unordered_set<LogSourceData*> m_sources;
    std::unordered_map<ILogger*, int> m_globalLoggers;
    std::unordered_map<ILogger*, PerSource> m_perSourceLoggers;
    Platform::CriticalSection m_lock;
    int m_minLevel = 7;
};
} // namespace Tessel
