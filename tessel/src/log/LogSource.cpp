#include "tessel/log/LogSource.h"

#include "platform/thread/ThreadId.h"
#include "platform/time/Clock.h"
#include "tessel/log/LogManager.h"
#include "tessel/log/LogSourceData.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace Tessel
{
namespace
{
const char kLevelLetters[] = "LDINWEFS";

const char* baseName(const char* file)
{
    if (!file)
        return "";
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '\\' || *p == '/')
            base = p + 1;
    return base;
}

// P.X for a plain name, P.B for A.B.
std::string withParent(const std::string& name, const std::string& parent)
{
    std::size_t dot = name.rfind('.');
    return parent + "." + (dot == std::string::npos ? name : name.substr(dot + 1));
}
} // namespace

char* formatLogTime(char* buffer)
{
    Platform::LocalTime now = Platform::Clock::localNow();
    std::size_t n = std::strftime(buffer, 100, "%m%d %H:%M:%S", &now.tm);
    std::snprintf(buffer + n, 128 - n, ".%03d", now.milliseconds);
    return buffer;
}

LogSource::LogSource(const char* name, LogSource* parent) : m_data(new LogSourceData)
{
    m_data->name = name ? name : "";
    if (parent)
        m_data->name = withParent(m_data->name, parent->m_data->name);
}

LogSource::~LogSource()
{
    if (m_data->manager)
        m_data->manager->removeSource(m_data);
    delete m_data;
}

void LogSource::log(int level, const char* file, int line, const char* text)
{
    LogManager* manager = m_data->manager;
    if (!manager)
        return;
    char stamp[128];
    formatLogTime(stamp);
    char out[MaxLine + 2];
    char letter = (level >= 0 && level <= 7) ? kLevelLetters[level] : '?';
    int n = std::snprintf(out, MaxLine + 1, "%c|%s|%s|%s|%d|%lx|", letter, stamp, m_data->name.c_str(),
                          baseName(file), line, static_cast<unsigned long>(Platform::ThreadId::current()));
    if (n < 0)
        return;
    std::size_t used = static_cast<std::size_t>(n) > MaxLine ? MaxLine : static_cast<std::size_t>(n);
    if (text)
    {
        std::size_t len = std::strlen(text);
        std::size_t room = MaxLine - used;
        if (len > room)
            len = room;
        std::memcpy(out + used, text, len);
        used += len;
    }
    if (used == 0 || out[used - 1] != '\n')
        out[used++] = '\n';
    out[used] = '\0';
    manager->dispatch(level, m_data, out);
}

void LogSource::logRaw(int level, const char* text)
{
    if (m_data->manager)
        m_data->manager->dispatch(level, m_data, text ? text : "");
}

int LogSource::getLevel() const
{
    return m_data->threshold;
}

bool LogSource::isEnabled(int level) const
{
    return level >= m_data->threshold;
}

void LogSource::setManager(LogManager* manager)
{
    if (manager == m_data->manager)
        return;
    if (m_data->manager)
        m_data->manager->removeSource(m_data);
    if (manager)
        manager->addSource(m_data);
}

void LogSource::setParent(LogSource* parent)
{
    LogManager* manager = m_data->manager;
    if (manager)
        manager->removeSource(m_data);
    if (parent)
        m_data->name = withParent(m_data->name, parent->m_data->name);
    else
    {
        std::size_t dot = m_data->name.rfind('.');
        if (dot != std::string::npos)
            m_data->name = m_data->name.substr(dot + 1);
    }
    if (manager)
        manager->addSource(m_data);
}

void LogSource::setName(const char* name)
{
    LogManager* manager = m_data->manager;
    if (manager)
        manager->removeSource(m_data);
    std::size_t dot = m_data->name.rfind('.');
    std::string prefix = dot == std::string::npos ? std::string() : m_data->name.substr(0, dot + 1);
    m_data->name = prefix + (name ? name : "");
    if (manager)
        manager->addSource(m_data);
}

const char* LogSource::getName() const
{
    return m_data->name.c_str();
}

TraceLogSource::TraceLogSource(const char* name, LogSource* parent) : LogSource(name, parent)
{
    setManager(&LogManager::instance());
}
} // namespace Tessel
