#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace Tessel
{
// The terminal standing in for the trace window's rich-edit control: it keeps
// the control's text (so the oldest text is cut away as the control would),
// prints each appended piece in its colour, and carries the control's timer,
// which the owning thread's loop drives with pump().
class TraceConsole
{
public:
    using ClockFn = std::function<std::uint64_t()>;

    // out: where lines are shown (stderr when null); clock: milliseconds (the tick count when empty).
    explicit TraceConsole(std::FILE* out = nullptr, ClockFn clock = ClockFn());
    TraceConsole(const TraceConsole&) = delete;
    TraceConsole& operator=(const TraceConsole&) = delete;

    std::size_t textLength() const { return m_text.size(); }
    const std::string& text() const { return m_text; }
    void removeFront(std::size_t count);
    // Colour in the platform's 0x00BBGGRR form.
    void append(const char* text, std::uint32_t colour);

    bool exists() const { return m_exists; }
    void destroy();
    bool isVisible() const { return m_visible; }
    void show(bool visible) { m_visible = visible; }

    void setTimer(unsigned id, unsigned periodMs, std::function<void()> onTimer);
    void killTimer(unsigned id);
    bool hasTimer(unsigned id) const { return m_timerFn && m_timerId == id; }
    // Runs the timer once when its period has passed since it last ran.
    void pump();

private:
    std::FILE* m_out;
    ClockFn m_clock;
    bool m_colour;
    std::string m_text;
    bool m_exists = true;
    bool m_visible = true;
    unsigned m_timerId = 0;
    unsigned m_periodMs = 0;
    std::uint64_t m_lastRun = 0;
    std::function<void()> m_timerFn;
};
} // namespace Tessel
