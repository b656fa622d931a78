#pragma once

namespace Tessel
{
struct TraceItem;

// A place trace lines end up: the trace file, the trace window.
class ITraceSink
{
public:
    virtual ~ITraceSink() = default;
    // text is the line; item.text holds it only for lines that were queued.
    virtual void write(const TraceItem& item, const char* text) = 0;
    virtual void onModule(int moduleId, const char* name) = 0;
};
} // namespace Tessel
