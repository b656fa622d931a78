#pragma once
#include "tessel/tracewindow/CTraceRichEdit.h"
#include "tessel/tracewindow/TraceConsole.h"

#include <memory>

namespace Tessel
{
// A trace control with its own "Trace window". Here the window is the terminal
// the program runs in; the owning thread's loop calls console()->pump().
class CTraceInteralRichEdit : public CTraceRichEdit
{
public:
    CTraceInteralRichEdit() = default;
    ~CTraceInteralRichEdit() override;

    // out and clock as for TraceConsole (tests give their own).
    bool create(const void* owner, bool quitOnClose, int option, std::FILE* out = nullptr,
                TraceConsole::ClockFn clock = TraceConsole::ClockFn());
    void destroyWindow();
    bool isQuitOnClose() const { return m_quitOnClose; }
    TraceConsole* console() { return m_frame.get(); }

private:
    std::unique_ptr<TraceConsole> m_frame;
    bool m_quitOnClose = false;
};
} // namespace Tessel
