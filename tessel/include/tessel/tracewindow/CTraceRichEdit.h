#pragma once
#include "platform/thread/CriticalSection.h"
#include "tessel/log/ITraceSink.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <list>

namespace Tessel
{
class TraceConsole;

// Trace sink that shows lines in a trace control, coloured by level. Lines are
// queued by write on any thread and drawn in batches by the control's 200 ms
// timer on the thread that owns it.
class CTraceRichEdit : public ITraceSink
{
public:
    static constexpr unsigned TimerId = 143;
    static constexpr unsigned TimerPeriodMs = 200;
    static constexpr std::size_t TextLimit = 0x8000;

    CTraceRichEdit() = default;
    ~CTraceRichEdit() override;
    CTraceRichEdit(const CTraceRichEdit&) = delete;
    CTraceRichEdit& operator=(const CTraceRichEdit&) = delete;

    void write(const TraceItem& item, const char* text) override;
    void onModule(int moduleId, const char* name) override;

    // owner: the window that owns the control; stored only.
    bool attach(TraceConsole* edit, const void* owner, int option);
    void detach();

    // The timer's work: draws the queued lines.
    void onTimer();
    std::size_t pendingCount();

    // Colour of a level (0x00BBGGRR).
    static std::uint32_t colourOf(int level);

protected:
    struct Entry
    {
        std::int32_t level;
        String text;
    };

    const void* m_owner = nullptr;
    TraceConsole* m_edit = nullptr;
    int m_option = 0;
    std::list<Entry> m_pending;
    std::size_t m_pendingCount = 0;
    Platform::CriticalSection m_lock;
};
} // namespace Tessel
