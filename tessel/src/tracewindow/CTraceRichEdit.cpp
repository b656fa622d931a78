#include "tessel/tracewindow/CTraceRichEdit.h"

#include "tessel/log/TraceItem.h"
#include "tessel/tracewindow/TraceConsole.h"

namespace Tessel
{
CTraceRichEdit::~CTraceRichEdit()
{
    detach();
    Platform::CriticalSectionGuard g(m_lock);
    m_pending.clear();
    m_pendingCount = 0;
}

std::uint32_t CTraceRichEdit::colourOf(int level)
{
    switch (level)
    {
    case 1:
        return 0x808080; // grey
    case 2:
        return 0x800000; // dark blue
    case 3:
        return 0xFF0000; // blue
    case 4:
        return 0x7B0092; // purple
    case 5:
        return 0x0000FF; // red
    default:
        return 0xFF0000;
    }
}

bool CTraceRichEdit::attach(TraceConsole* edit, const void* owner, int option)
{
    if (!edit || !owner)
        return false;
    m_edit = edit;
    m_owner = owner;
    m_option = option;
    edit->setTimer(TimerId, TimerPeriodMs, [this] { onTimer(); });
    return true;
}

void CTraceRichEdit::detach()
{
    if (m_edit)
        m_edit->killTimer(TimerId);
    m_edit = nullptr;
    m_owner = nullptr;
}

void CTraceRichEdit::write(const TraceItem& item, const char* text)
{
    Platform::CriticalSectionGuard g(m_lock);
    m_pending.push_back(Entry{item.level, String(text ? text : "")});
    ++m_pendingCount;
}

void CTraceRichEdit::onModule(int, const char*) {}

std::size_t CTraceRichEdit::pendingCount()
{
    Platform::CriticalSectionGuard g(m_lock);
    return m_pendingCount;
}

void CTraceRichEdit::onTimer()
{
    while (m_edit)
    {
        Entry entry;
        {
            Platform::CriticalSectionGuard g(m_lock);
            if (m_pending.empty())
                return;
            entry = std::move(m_pending.front());
            m_pending.pop_front();
            --m_pendingCount;
        }
        if (!m_edit->exists())
            continue;
        // Cut the oldest text so that the control stays within its limit.
        std::size_t length = m_edit->textLength();
        if (length + entry.text.length() > TextLimit)
            m_edit->removeFront(length + entry.text.length() - TextLimit);
        m_edit->append(entry.text.c_str(), colourOf(entry.level));
    }
}
} // namespace Tessel
