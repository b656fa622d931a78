#include "tessel/log/LogManager.h"

#include "tessel/log/ILogger.h"
#include "tessel/log/LogSourceData.h"

#include <algorithm>

namespace Tessel
{
LogManager::LogManager()
{
    m_sources.reserve(8);
    m_globalLoggers.reserve(8);
    m_perSourceLoggers.reserve(8);
}

LogManager::~LogManager()
{
    Platform::CriticalSectionGuard guard(m_lock);
    for (LogSourceData* s : m_sources)
    {
        s->loggers.clear();
        s->manager = nullptr;
    }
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
        return;
    }
    if (m_globalLoggers.count(logger))
        return;
    m_globalLoggers.emplace(logger, level);
    recomputeMinLevel();
}

void LogManager::unregisterLogger(ILogger* logger)
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (m_globalLoggers.erase(logger))
        recomputeMinLevel();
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
}

void LogManager::setLoggerLevel(ILogger* logger, int level)
{
    Platform::CriticalSectionGuard guard(m_lock);
    auto g = m_globalLoggers.find(logger);
    if (g != m_globalLoggers.end())
    {
        g->second = level;
        recomputeMinLevel();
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
    Platform::CriticalSectionGuard guard(m_lock);
    for (auto& g : m_globalLoggers)
        g.second = level;
    recomputeMinLevel();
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
