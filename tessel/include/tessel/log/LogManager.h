#pragma once
#include "platform/thread/CriticalSection.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tessel
{
class ILogger;
struct LogSourceData;

// Switchboard between log sources and loggers. Keeps every source's threshold
// at the lowest level any logger wants of it, so sources refuse lines cheaply.
// While no per-source logger is registered, a line reaches the global loggers
// through a published copy of their list, without the manager's lock. Replaced
// lists are freed once no line can still be reading them; unregistering waits
// for that (outside the lock), so a logger is never called once it has returned.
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
    struct GlobalList
    {
        std::vector<std::pair<ILogger*, int>> loggers;
    };
    static void recomputeThreshold(LogSourceData* source, int minLevel);
    // Under the lock: publishes the global loggers as they are now; the list it
    // replaces is retired.
    void publishGlobals();
    void unregisterLocked(ILogger* logger);
    void freeSomeRetired();
    static constexpr std::size_t MaxRetired = 16;
    // Not under the lock: waits until no line is reading a list retired so far
    // (or a logger unregistered so far), then frees those lists.
    void waitForReaders();

    std::unordered_set<LogSourceData*> m_sources;
    std::unordered_map<ILogger*, int> m_globalLoggers;
    std::unordered_map<ILogger*, PerSource> m_perSourceLoggers;
    Platform::CriticalSection m_lock;
    int m_minLevel = 7;
    std::atomic<const GlobalList*> m_published{nullptr};
    std::vector<const GlobalList*> m_retired; // under the lock
    std::atomic<std::size_t> m_retiredCount{0};
    std::atomic<int> m_perSourceCount{0};
    std::atomic<bool> m_listStale{false};
    // Lines on the lock-free path count themselves in the counter of the epoch
    // they started in; a wait moves the epoch on and lets the old counter drain.
    std::atomic<unsigned> m_epoch{0};
    std::atomic<int> m_readers[2] = {{0}, {0}};
    std::mutex m_waitMutex;
};
} // namespace Tessel
