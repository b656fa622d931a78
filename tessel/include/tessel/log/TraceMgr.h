#pragma once
#include "platform/thread/CriticalSection.h"
#include "tessel/log/TraceItem.h"
#include "tessel/string/String.h"

#include <deque>
#include <map>
#include <vector>

namespace Tessel
{
class ITraceSink;

// The trace logger's writer: cleans each line and hands it to the sinks, at
// once or, while deferred, at the next flush (the main loop flushes once a frame).
class TraceMgr
{
public:
    TraceMgr();
    TraceMgr(const TraceMgr&) = delete;
    TraceMgr& operator=(const TraceMgr&) = delete;

    void write(const char* text, int level);
    int registerModule(const char* name);
    void addSink(ITraceSink* sink);
    void removeSink(ITraceSink* sink);
    void flush();
    void setDeferred(bool deferred);
    bool isDeferred() const { return m_deferred; }
    std::size_t queued();

private:
    // Room for a source's longest line, its line feed and the terminator.
    static constexpr std::size_t LineBufferSize = 4096 + 2;

    std::deque<TraceItem> m_queue;
    Platform::CriticalSection m_lock;
    std::vector<ITraceSink*> m_sinks;
    std::vector<String> m_moduleNames;
    std::map<String, int> m_moduleIds;
    bool m_deferred = true;
};
} // namespace Tessel
