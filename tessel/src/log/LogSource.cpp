#include "tessel/log/LogSource.h"

#include "platform/thread/ThreadId.h"
#include "platform/time/Clock.h"
#include "tessel/log/LogManager.h"
#include "tessel/log/LogSourceData.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string.h>
#include <ctime>

namespace Tessel
{
namespace
{
const char kLevelLetters[] = "LDINWEFS";

// The characters after the last backslash or slash; n gets their count.
const char* baseName(const char* file, std::size_t& n)
{
    if (!file)
    {
        n = 0;
        return "";
    }
    const std::size_t length = std::strlen(file);
    // The last backslash can only stand after the last slash.
    const void* slash = ::memrchr(file, '/', length);
    const char* base = slash ? static_cast<const char*>(slash) + 1 : file;
    if (const void* backslash = ::memrchr(base, '\\', length - static_cast<std::size_t>(base - file)))
        base = static_cast<const char*>(backslash) + 1;
    n = length - static_cast<std::size_t>(base - file);
    return base;
}

// The calling thread's id in lower-case hexadecimal, formatted once per thread.
struct ThreadText
{
    std::size_t length = 0;
    char text[2 * sizeof(unsigned long)] = {};
    ThreadText()
    {
        unsigned long v = static_cast<unsigned long>(Platform::ThreadId::current());
        char digits[sizeof text];
        do
            digits[length++] = "0123456789abcdef"[v & 15];
        while ((v >>= 4) != 0);
        for (std::size_t i = 0; i < length; ++i)
            text[i] = digits[length - 1 - i];
    }
};

const ThreadText& threadText()
{
    thread_local const ThreadText t;
    return t;
}

// The calling thread's time stamp text, formatted once a millisecond; lines within it reuse it.
struct Stamp
{
    std::int64_t ms = -1;
    std::size_t length = 0;
    char text[128] = {};
};

const Stamp& currentStamp()
{
    thread_local Stamp last;
    const std::int64_t ms = Platform::Clock::epochMs();
    if (ms != last.ms)
    {
        Platform::LocalTime now = Platform::Clock::toLocal(ms);
        std::size_t n = std::strftime(last.text, 100, "%m%d %H:%M:%S", &now.tm);
        std::snprintf(last.text + n, sizeof last.text - n, ".%03d", now.milliseconds);
        last.length = std::strlen(last.text);
        last.ms = ms;
    }
    return last;
}

// Appends to a line of at most LogSource::MaxLine characters; what does not fit is cut.
struct LineWriter
{
    char* out;
    std::size_t used;

    void put(char c)
    {
        if (used < static_cast<std::size_t>(LogSource::MaxLine))
            out[used++] = c;
    }
    void put(const char* s, std::size_t n)
    {
        const std::size_t room = static_cast<std::size_t>(LogSource::MaxLine) - used;
        if (n > room)
            n = room;
        std::memcpy(out + used, s, n);
        used += n;
    }
    void putDecimal(int v)
    {
        char digits[16];
        int n = 0;
        unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do
            digits[n++] = static_cast<char>('0' + u % 10);
        while ((u /= 10) != 0);
        if (v < 0)
            digits[n++] = '-';
        while (n > 0)
            put(digits[--n]);
    }
};

// P.X for a plain name, P.B for A.B.
std::string withParent(const std::string& name, const std::string& parent)
{
    std::size_t dot = name.rfind('.');
    return parent + "." + (dot == std::string::npos ? name : name.substr(dot + 1));
}
} // namespace

char* formatLogTime(char* buffer)
{
    const Stamp& stamp = currentStamp();
    std::memcpy(buffer, stamp.text, stamp.length + 1);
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
    const Stamp& stamp = currentStamp();
    std::size_t baseLength;
    const char* base = baseName(file, baseLength);
    const ThreadText& thread = threadText();
    const std::string& name = m_data->name;
    char out[MaxLine + 2];
    // "L|stamp|source|file|line|thread|": put together by hand, this runs for every line.
    LineWriter w{out, 0};
    // Letter, six bars, the line number (at most 11 characters) and the pieces.
    const std::size_t header = 7 + 11 + stamp.length + name.size() + baseLength + thread.length;
    if (header <= static_cast<std::size_t>(MaxLine))
    {
        // Everything fits: copies without a check per piece.
        char* at = out;
        *at++ = (level >= 0 && level <= 7) ? kLevelLetters[level] : '?';
        *at++ = '|';
        std::memcpy(at, stamp.text, stamp.length);
        at += stamp.length;
        *at++ = '|';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '|';
        std::memcpy(at, base, baseLength);
        at += baseLength;
        *at++ = '|';
        w.used = static_cast<std::size_t>(at - out);
        w.putDecimal(line);
        at = out + w.used;
        *at++ = '|';
        std::memcpy(at, thread.text, thread.length);
        at += thread.length;
        *at++ = '|';
        w.used = static_cast<std::size_t>(at - out);
    }
    else
    {
        w.put((level >= 0 && level <= 7) ? kLevelLetters[level] : '?');
        w.put('|');
        w.put(stamp.text, stamp.length);
        w.put('|');
        w.put(name.data(), name.size());
        w.put('|');
        w.put(base, baseLength);
        w.put('|');
        w.putDecimal(line);
        w.put('|');
        w.put(thread.text, thread.length);
        w.put('|');
    }
    std::size_t used = w.used;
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
