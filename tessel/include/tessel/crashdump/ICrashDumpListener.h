#pragma once

namespace Tessel
{
class ICrashDump;
struct CrashContext;

// Watches a crash: may rewrite report lines and decides what the filter returns.
class ICrashDumpListener
{
public:
    virtual void onCrash(ICrashDump* dump) = 0;
    virtual void onReportReady(ICrashDump* dump, const CrashContext* crash) = 0;
    virtual int getFilterResult(ICrashDump* dump, const CrashContext* crash) = 0;
    // One finished report line in a buffer of capacity bytes; what it holds afterwards goes into the report.
    virtual void onReportLine(ICrashDump* dump, char* line, int capacity) = 0;

protected:
    ~ICrashDumpListener() = default;
};
} // namespace Tessel
