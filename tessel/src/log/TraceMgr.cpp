#include "tessel/log/TraceMgr.h"

#include "platform/thread/ThreadId.h"
#include "platform/time/Clock.h"
#include "tessel/log/ITraceSink.h"

#include <algorithm>
#include <cstring>

namespace Tessel
{
TraceMgr::TraceMgr()
{
    registerModule("");
    registerModule("公共库");
}

int TraceMgr::registerModule(const char* name)
{
    Platform::CriticalSectionGuard guard(m_lock);
    String key(name ? name : "");
    auto it = m_moduleIds.find(key);
    if (it != m_moduleIds.end())
        return it->second;
    int id = static_cast<int>(m_moduleNames.size());
    m_moduleNames.push_back(key);
    m_moduleIds.emplace(key, id);
    if (m_deferred)
    {
        TraceItem item;
        item.moduleId = id;
        item.level = -1;
        item.threadId = Platform::ThreadId::current();
        item.time = Platform::Clock::epochSeconds();
        item.text = key;
        m_queue.push_back(std::move(item));
    }
    else
    {
        for (ITraceSink* s : m_sinks)
            s->onModule(id, key.c_str());
    }
    return id;
}

namespace
{
bool isTrailingBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\t' || c == '\n' || c == '\v' || c == '\a';
}
} // namespace

void TraceMgr::write(const char* text, int level)
{
    if (level < 1 || level > 5)
        level = 1;
    TraceItem item;
    item.level = level;
    if (!text)
        text = "";
    // The line without its trailing blanks, and one line feed.
    const std::size_t given = std::strlen(text);
    std::size_t length = given;
    while (length > 0 && isTrailingBlank(text[length - 1]))
        --length;
    // A line that already ends in just its line feed (every source line does) goes to
    // the sinks as it is; others are mended in this buffer, not in a heap copy.
    char buffer[LineBufferSize];
    const char* line = text;
    const bool asGiven = given == length + 1 && text[length] == '\n';
    if (!asGiven && length + 2 <= sizeof buffer)
    {
        std::memcpy(buffer, text, length);
        buffer[length] = '\n';
        buffer[length + 1] = '\0';
        line = buffer;
    }
    Platform::CriticalSectionGuard guard(m_lock);
    if (m_deferred || (!asGiven && length + 2 > sizeof buffer))
    {
        item.text = std::string(text, length);
        item.text.append('\n');
        line = item.text.c_str();
    }
    if (m_deferred)
    {
        m_queue.push_back(std::move(item));
        return;
    }
    for (ITraceSink* s : m_sinks)
        s->write(item, line);
}

void TraceMgr::flush()
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (!m_deferred)
        return;
    while (!m_queue.empty())
    {
        const TraceItem& item = m_queue.front();
        for (ITraceSink* s : m_sinks)
        {
            if (item.level == -1)
                s->onModule(item.moduleId, item.text.c_str());
            else
                s->write(item, item.text.c_str());
        }
        m_queue.pop_front();
    }
}

void TraceMgr::addSink(ITraceSink* sink)
{
    Platform::CriticalSectionGuard guard(m_lock);
    m_sinks.push_back(sink);
    for (std::size_t i = 0; i < m_moduleNames.size(); ++i)
        sink->onModule(static_cast<int>(i), m_moduleNames[i].c_str());
}

void TraceMgr::removeSink(ITraceSink* sink)
{
    Platform::CriticalSectionGuard guard(m_lock);
    auto it = std::find(m_sinks.begin(), m_sinks.end(), sink);
    if (it != m_sinks.end())
        m_sinks.erase(it);
}

void TraceMgr::setDeferred(bool deferred)
{
    Platform::CriticalSectionGuard guard(m_lock);
    if (m_deferred && !deferred)
        flush();
    m_deferred = deferred;
}

std::size_t TraceMgr::queued()
{
    Platform::CriticalSectionGuard guard(m_lock);
    return m_queue.size();
}
} // namespace Tessel
