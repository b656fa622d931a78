#include "tessel/tracewindow/CTraceInteralRichEdit.h"

namespace Tessel
{
CTraceInteralRichEdit::~CTraceInteralRichEdit()
{
    detach();
    destroyWindow();
}

bool CTraceInteralRichEdit::create(const void* owner, bool quitOnClose, int option, std::FILE* out,
                                   TraceConsole::ClockFn clock)
{
    m_quitOnClose = quitOnClose;
    m_option = option;
    m_owner = owner;
    m_frame.reset(new TraceConsole(out, std::move(clock)));
    return attach(m_frame.get(), m_frame.get(), option);
}

void CTraceInteralRichEdit::destroyWindow()
{
    if (m_frame)
    {
        if (m_edit == m_frame.get())
            detach();
        m_frame->destroy();
        m_frame.reset();
    }
}
} // namespace Tessel
