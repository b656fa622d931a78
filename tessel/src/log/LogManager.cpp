#include "tessel/log/LogManager.h"

#include "tessel/log/ILogger.h"
#include "tessel/log/LogSourceData.h"

#include <algorithm>
#include <new>
#include <thread>

namespace Tessel
{
namespace
{
// Lines this thread is dispatching without the lock, by epoch counter (a logger may log again).
thread_local int t_reading[2] = {0, 0};
} // namespace

LogManager::LogManager()
{
    m_sources.reserve(8);
    m_globalLoggers.reserve(8);
    m_perSourceLoggers.reserve(8);
    m_published.store(new GlobalList);
}

LogManager::~LogManager()
{
    Platform::CriticalSectionGuard guard(m_lock);
    for (LogSourceData* s : m_sources)
    {
        s->loggers.clear();
        s->manager = nullptr;
    }
    for (const GlobalList* l : m_retired)
        delete l;
    delete m_published.exchange(nullptr);
}

void LogManager::publishGlobals()
{
    GlobalList* next = new (std::nothrow) GlobalList;
    try
    {
        if (next)
        {
            next->loggers.assign(m_globalLoggers.begin(), m_globalLoggers.end());
            m_retired.reserve(m_retired.size() + 1);
        }
    }
    catch (const std::bad_alloc&)
    {
        delete next;
        next = nullptr;
    }
    // Without memory for the list, lines take the locked path until a change succeeds.
    m_listStale.store(next == nullptr);
    if (next)
    {
        m_retired.push_back(m_published.exchange(next));
        m_retiredCount.store(m_retired.size());
    }
}

void LogManager::freeSomeRetired()
{
    // Lists retired by registrations and level changes pile up until an
    // unregistering frees them; a long run of changes frees them here.
    if (m_retiredCount.load() >= MaxRetired)
        waitForReaders();
}

void LogManager::waitForReaders()
{
    std::vector<const GlobalList*> retired;
    {
        Platform::CriticalSectionGuard guard(m_lock);
        retired.swap(m_retired);
        m_retiredCount.store(0);
    }
    std::lock_guard<std::mutex> waiting(m_waitMutex);
    // New lines count in the other counter from now on; this one only drains.
    const int old = static_cast<int>(m_epoch.fetch_add(1) & 1);
    while (m_readers[old].load() > t_reading[old])
        std::this_thread::yield();
    for (const GlobalList* l : retired)
        delete l;
}

LogManager& LogManager::instance()
{
    // Never destroyed: sources and loggers that are statics may outlive any order.
    static LogManager* manager = new LogManager;
    return *manager;
}

void LogManager::recomputeThreshold(LogSourceData* source, int minLevel)
{
    int t = minLevel;
    for (auto& l : source->loggers)
        t = std::min(t, l.second);
    source->threshold = t;
}

void LogManager::registerLogger(ILogger* logger, int level, bool perSource)
{
    freeSomeRetired();
    Platform::CriticalSectionGuard guard(m_lock);
    if (perSource)
    {
        if (m_perSourceLoggers.count(logger))
            return;
        PerSource entry{level, {}};
        for (LogSourceData* s : m_sources)
        {
            if (!logger->accepts(s->name.c_str()))
                continue;
            s->loggers.emplace_back(logger, level);
            recomputeThreshold(s, m_minLevel);
            entry.sources.push_back(s);
        }
        m_perSourceLoggers.emplace(logger, std::move(entry));
        m_perSourceCount.fetch_add(1);
        return;
    }
    if (m_globalLoggers.count(logger))
        return;
    m_globalLoggers.emplace(logger, level);
    recomputeMinLevel();
    publishGlobals();
}

void LogManager::unregisterLogger(ILogger* logger)
{
    unregisterLocked(logger);
    // A line that took the logger from the old list may still be in it.
    waitForReaders();
}

void LogManager::unregisterLocked(ILogger* logger)
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (m_globalLoggers.erase(logger))
    {
        recomputeMinLevel();
        publishGlobals();
    }
    auto it = m_perSourceLoggers.find(logger);
    if (it == m_perSourceLoggers.end())
        return;
    for (LogSourceData* s : it->second.sources)
    {
        auto& v = s->loggers;
        v.erase(std::remove_if(v.begin(), v.end(), [&](const std::pair<ILogger*, int>& p) { return p.first == logger; }),
                v.end());
        recomputeThreshold(s, m_minLevel);
    }
    m_perSourceLoggers.erase(it);
    m_perSourceCount.fetch_sub(1);
}

void LogManager::setLoggerLevel(ILogger* logger, int level)
{
    freeSomeRetired();
    Platform::CriticalSectionGuard guard(m_lock);
    auto g = m_globalLoggers.find(logger);
    if (g != m_globalLoggers.end())
    {
        g->second = level;
        recomputeMinLevel();
        publishGlobals();
    }
    auto it = m_perSourceLoggers.find(logger);
    if (it == m_perSourceLoggers.end())
        return;
    it->second.level = level;
    for (LogSourceData* s : it->second.sources)
    {
        for (auto& l : s->loggers)
            if (l.first == logger)
                l.second = level;
        recomputeThreshold(s, m_minLevel);
    }
}

void LogManager::setAllLoggersLevel(int level)
{
    freeSomeRetired();
    Platform::CriticalSectionGuard guard(m_lock);
    for (auto& g : m_globalLoggers)
        g.second = level;
    recomputeMinLevel();
    publishGlobals();
}

void LogManager::recomputeMinLevel()
{
    Platform::CriticalSectionGuard guard(m_lock);
    int m = 7;
    for (auto& g : m_globalLoggers)
        m = std::min(m, g.second);
    if (m == m_minLevel)
        return;
    m_minLevel = m;
    for (LogSourceData* s : m_sources)
        recomputeThreshold(s, m_minLevel);
}

void LogManager::addSource(LogSourceData* source)
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (!m_sources.insert(source).second)
        return;
    source->manager = this;
    recomputeThreshold(source, m_minLevel);
    for (auto& p : m_perSourceLoggers)
    {
        if (!p.first->accepts(source->name.c_str()))
            continue;
        source->loggers.emplace_back(p.first, p.second.level);
        source->threshold = std::min(source->threshold, p.second.level);
        p.second.sources.push_back(source);
    }
}

void LogManager::removeSource(LogSourceData* source)
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (!m_sources.count(source))
        return;
    for (auto& l : source->loggers)
    {
        auto it = m_perSourceLoggers.find(l.first);
        if (it == m_perSourceLoggers.end())
            continue;
        auto& v = it->second.sources;
        v.erase(std::remove(v.begin(), v.end(), source), v.end());
    }
    source->loggers.clear();
    m_sources.erase(source);
    source->manager = nullptr;
}

void LogManager::dispatch(int level, LogSourceData* source, const char* line)
{
    {
        // Counted in the epoch's counter; an epoch that moved on meanwhile is
        // taken again, so a wait that began after the count sees it.
        int e;
        for (;;)
        {
            e = static_cast<int>(m_epoch.load() & 1);
            m_readers[e].fetch_add(1);
            if (static_cast<int>(m_epoch.load() & 1) == e)
                break;
            m_readers[e].fetch_sub(1);
        }
        struct Reading
        {
            std::atomic<int>& readers;
            int& depth;
            ~Reading()
            {
                --depth;
                readers.fetch_sub(1);
            }
        };
        ++t_reading[e];
        Reading reading{m_readers[e], t_reading[e]};
        if (m_perSourceCount.load() == 0 && !m_listStale.load())
        {
            if (const GlobalList* list = m_published.load())
                for (const auto& g : list->loggers)
                    if (g.second <= level)
                        g.first->write(level, line);
            return;
        }
    }
    Platform::CriticalSectionGuard guard(m_lock);
    for (auto& g : m_globalLoggers)
        if (g.second <= level)
            g.first->write(level, line);
    if (!source)
        return;
    for (auto& l : source->loggers)
        if (l.second <= level)
            l.first->write(level, line);
}
} // namespace Tessel
