#include "tessel/log/TraceLogger.h"

#include "tessel/log/LoggerBaseT.h"
#include "tessel/log/TraceMgr.h"

#include <atomic>

namespace Tessel
{
namespace
{
using TraceLogger = LoggerBaseT<LogPolicyAll, TraceMgr, RegisterLoggerToTraceManager>;
std::atomic<TraceLogger*> g_traceLogger{nullptr};
} // namespace

void createTraceLogger()
{
    if (g_traceLogger.load())
        return;
    TraceLogger* logger = new TraceLogger;
    TraceLogger* expected = nullptr;
    if (!g_traceLogger.compare_exchange_strong(expected, logger))
        delete logger;
}

void destroyTraceLogger()
{
    // The destructor unregisters under the manager's lock, so no dispatch is inside it.
    delete g_traceLogger.exchange(nullptr);
}

TraceMgr* traceMgr()
{
    TraceLogger* logger = g_traceLogger.load();
    return logger ? &logger->writer() : nullptr;
}

bool addTraceSink(ITraceSink* sink)
{
    if (TraceMgr* m = traceMgr())
        m->addSink(sink);
    return true;
}

bool removeTraceSink(ITraceSink* sink)
{
    if (TraceMgr* m = traceMgr())
        m->removeSink(sink);
    return true;
}

void flushTrace()
{
    if (TraceMgr* m = traceMgr())
        m->flush();
}

void setTraceDeferred(bool deferred)
{
    if (TraceMgr* m = traceMgr())
        m->setDeferred(deferred);
}
} // namespace Tessel
