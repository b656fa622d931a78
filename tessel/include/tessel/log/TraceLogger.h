#pragma once

namespace Tessel
{
class ITraceSink;
class TraceMgr;

// The process's one trace logger; every function does nothing while none exists.
void createTraceLogger();
void destroyTraceLogger();
bool addTraceSink(ITraceSink* sink);
bool removeTraceSink(ITraceSink* sink);
void flushTrace();
void setTraceDeferred(bool deferred);
// The trace logger's manager, or null.
TraceMgr* traceMgr();
} // namespace Tessel
