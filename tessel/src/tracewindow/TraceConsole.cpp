#include "tessel/tracewindow/TraceConsole.h"

#include "platform/time/Clock.h"
#include "tessel/string/StringUtil.h"

#include <unistd.h>

#include <utility>

namespace Tessel
{
TraceConsole::TraceConsole(std::FILE* out, ClockFn clock)
    : m_out(out ? out : stderr), m_clock(clock ? std::move(clock) : ClockFn(&Platform::Clock::tickMs)),
      m_colour(::isatty(::fileno(m_out)) != 0)
{
}

void TraceConsole::removeFront(std::size_t count)
{
    m_text.erase(0, count < m_text.size() ? count : m_text.size());
}

void TraceConsole::append(const char* text, std::uint32_t colour)
{
    if (!m_exists || !text)
        return;
    m_text += text;
    if (!m_visible)
        return;
    // The text is GBK; the terminal shows UTF-8.
    bool ok = false;
    std::string shown = StringUtil::gbkToUtf8(text, &ok);
    if (!ok)
        shown = text;
    bool newline = !shown.empty() && shown.back() == '\n';
    if (newline)
        shown.pop_back();
    if (m_colour)
        std::fprintf(m_out, "\x1b[38;2;%u;%u;%um%s\x1b[0m%s", colour & 0xFF, (colour >> 8) & 0xFF,
                     (colour >> 16) & 0xFF, shown.c_str(), newline ? "\n" : "");
    else
        std::fprintf(m_out, "%s%s", shown.c_str(), newline ? "\n" : "");
    std::fflush(m_out);
}

void TraceConsole::destroy()
{
    m_exists = false;
    m_timerFn = nullptr;
}

void TraceConsole::setTimer(unsigned id, unsigned periodMs, std::function<void()> onTimer)
{
    m_timerId = id;
    m_periodMs = periodMs;
    m_lastRun = m_clock();
    m_timerFn = std::move(onTimer);
}

void TraceConsole::killTimer(unsigned id)
{
    if (m_timerId == id)
        m_timerFn = nullptr;
}

void TraceConsole::pump()
{
    if (!m_timerFn || !m_exists)
        return;
    std::uint64_t now = m_clock();
    if (now - m_lastRun < m_periodMs)
        return;
    m_lastRun = now;
    // The callback may kill the timer; run a copy.
    std::function<void()> fn = m_timerFn;
    fn();
}
} // namespace Tessel
