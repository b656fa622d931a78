#include "tessel/timer/TimerWheel.h"

#include "tessel/timer/ITimerSink.h"

namespace Tessel
{
TimerWheel::TimerWheel(std::uint32_t slotCount, std::uint32_t shift, std::uint32_t span, std::uint32_t base)
    : m_slotCount(slotCount), m_shift(shift), m_span(span), m_base(base), m_subCount(shift ? 1u << shift : 0),
      m_cursor(base), m_slots(slotCount + m_subCount)
{
}

std::uint32_t TimerWheel::find(std::uint32_t id, ITimerSink* sink)
{
    auto it = m_index.find(IndexKey{id, sink->getHandle()->object()});
    if (it == m_index.end())
        return None;
    const std::uint32_t entry = it->second;
    // An address reused by a new sink while a dead sink's timer still waits.
    if (!m_entries[entry].key.sink.isAlive())
    {
        markDead(entry);
        return None;
    }
    return entry;
}

bool TimerWheel::add(std::uint32_t id, ITimerSink* sink, std::uint32_t interval, const char* name,
                     std::int32_t repeat, std::uint32_t now)
{
    if (find(id, sink) != None)
        return false;
    std::uint32_t entry;
    if (!m_freeEntries.empty())
    {
        entry = m_freeEntries.back();
        m_freeEntries.pop_back();
    }
    else
    {
        entry = static_cast<std::uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    Entry& e = m_entries[entry];
    e.key.id = id;
    e.key.sink.reset(sink->getHandle());
    e.key.name = name ? name : "";
    e.indexObject = sink->getHandle()->object();
    e.interval = interval;
    e.repeat = repeat;
    e.lastTick = now;
    link(entry, stepOf(now + interval) % m_slotCount);
    m_index.emplace(IndexKey{id, e.indexObject}, entry);
    return true;
}

bool TimerWheel::kill(std::uint32_t id, ITimerSink* sink)
{
    const std::uint32_t entry = find(id, sink);
    if (entry == None)
        return false;
    markDead(entry);
    return true;
}

bool TimerWheel::isPending(std::uint32_t id, ITimerSink* sink)
{
    return find(id, sink) != None;
}

void TimerWheel::markDead(std::uint32_t entry)
{
    Entry& e = m_entries[entry];
    if (e.key.id == TimerKey::DeadId)
        return;
    m_index.erase(IndexKey{e.key.id, e.indexObject});
    e.key.id = TimerKey::DeadId;
}

namespace
{
// Ticks wrap: a is before b when the way from b back to a is the shorter one.
bool before(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b) < 0;
}

const std::uint32_t LongestComparable = 0x7FFFFFFF;
} // namespace

void TimerWheel::noteDue(Slot& s, const Entry& e)
{
    if (e.interval > LongestComparable)
    {
        s.unbounded = true;
        return;
    }
    const std::uint32_t due = e.lastTick + e.interval;
    if (s.head == None || before(due, s.earliestDue))
        s.earliestDue = due;
}

void TimerWheel::link(std::uint32_t entry, std::uint32_t slot)
{
    Entry& e = m_entries[entry];
    if (m_cascaded && e.interval <= LongestComparable)
    {
        const std::uint32_t due = e.lastTick + e.interval;
        if (stepOf(due) == m_cascadedStep)
            slot = m_slotCount + ((due - m_base) & (m_subCount - 1));
    }
    Slot& s = m_slots[slot];
    noteDue(s, e);
    e.slot = slot;
    e.prev = s.tail;
    e.next = None;
    if (s.tail != None)
        m_entries[s.tail].next = entry;
    else
        s.head = entry;
    s.tail = entry;
}

void TimerWheel::unlink(std::uint32_t entry)
{
    Entry& e = m_entries[entry];
    Slot& s = m_slots[e.slot];
    if (e.prev != None)
        m_entries[e.prev].next = e.next;
    else
        s.head = e.next;
    if (e.next != None)
        m_entries[e.next].prev = e.prev;
    else
        s.tail = e.prev;
    e.slot = e.prev = e.next = None;
}

void TimerWheel::destroy(std::uint32_t entry)
{
    unlink(entry);
    Entry& e = m_entries[entry];
    e.key.sink.reset();
    e.key.name = "";
    m_freeEntries.push_back(entry);
}

void TimerWheel::advance(const TickSource& tick)
{
    const std::uint32_t now = tick();
    const std::uint32_t first = stepOf(m_cursor);
    std::uint32_t last = stepOf(now);
    if (last >= first)
    {
        // Past one full turn every slot has been seen; further turns would only
        // find the same timers not due.
        const bool jumped = last - first > m_slotCount;
        if (jumped)
            last = first + m_slotCount;
        for (std::uint32_t step = first;; ++step)
        {
            if (m_subCount && step == last && !jumped)
            {
                // The step under way: its timers by the millisecond.
                cascade(step);
                const std::uint32_t start = m_base + (step << m_shift);
                walkSubSlots(before(m_cursor, start) ? start : m_cursor, now, tick);
                break;
            }
            if (m_cascaded && m_cascadedStep == step)
                finishCascade(tick);
            walkSlot(step % m_slotCount, tick);
            if (step == last)
                break;
        }
    }
    if (m_cascaded && m_cascadedStep != stepOf(now))
        finishCascade(tick);
    m_cursor = now;
}

void TimerWheel::cascade(std::uint32_t step)
{
    if (m_cascaded && m_cascadedStep == step)
        return;
    if (m_cascaded)
        finishCascade([this] { return m_cursor; });
    m_cascaded = true;
    m_cascadedStep = step;
    const std::uint32_t slot = step % m_slotCount;
    for (std::uint32_t entry = m_slots[slot].head; entry != None;)
    {
        Entry& e = m_entries[entry];
        const std::uint32_t next = e.next;
        if (e.key.id == TimerKey::DeadId)
            destroy(entry);
        else if (e.interval <= LongestComparable && stepOf(e.lastTick + e.interval) == step)
        {
            unlink(entry);
            link(entry, slot);
        }
        entry = next;
    }
}

void TimerWheel::walkSubSlots(std::uint32_t from, std::uint32_t to, const TickSource& tick)
{
    const std::uint32_t mask = m_subCount - 1;
    std::uint32_t n = to - from;
    if (n >= m_subCount)
        n = m_subCount - 1;
    for (std::uint32_t i = 0; i <= n; ++i)
        walkSlot(m_slotCount + ((from + i - m_base) & mask), tick);
}

void TimerWheel::finishCascade(const TickSource& tick)
{
    for (std::uint32_t i = 0; i < m_subCount; ++i)
        walkSlot(m_slotCount + i, tick);
    m_cascaded = false;
    // Whatever was not due goes back to the slot of its step.
    for (std::uint32_t i = 0; i < m_subCount; ++i)
    {
        Slot& sub = m_slots[m_slotCount + i];
        while (sub.head != None)
        {
            const std::uint32_t entry = sub.head;
            unlink(entry);
            const Entry& e = m_entries[entry];
            link(entry, stepOf(e.lastTick + e.interval % m_span) % m_slotCount);
        }
        sub.unbounded = false;
    }
}

void TimerWheel::walkSlot(std::uint32_t slot, const TickSource& tick)
{
    {
        Slot& s = m_slots[slot];
        if (s.head == None)
            return;
        // Nothing due yet (the slot's own step is usually walked on many updates).
        if (!s.unbounded && before(tick(), s.earliestDue))
            return;
        // Worked out again while walking: from the timers left and those linked in.
        s.unbounded = false;
        s.earliestDue = tick() + LongestComparable;
    }
    std::uint32_t entry = m_slots[slot].head;
    while (entry != None)
    {
        if (m_entries[entry].key.id == TimerKey::DeadId)
        {
            const std::uint32_t next = m_entries[entry].next;
            destroy(entry);
            entry = next;
            continue;
        }
        const std::uint32_t t = tick();
        if (t - m_entries[entry].lastTick < m_entries[entry].interval)
        {
            noteDue(m_slots[slot], m_entries[entry]);
            entry = m_entries[entry].next;
            continue;
        }
        const std::uint32_t id = m_entries[entry].key.id;
        // The callback may set and kill timers (m_entries may grow): no
        // reference into it is held across the call.
        ObjectHandlePtr sink = m_entries[entry].key.sink;
        if (!ITimerSink::callIfAlive(sink.record(), id))
            markDead(entry);
        Entry& e = m_entries[entry];
        --e.repeat;
        e.lastTick = t;
        // Read after the call, so timers the callback appended here are met in this walk.
        const std::uint32_t next = e.next;
        if (e.key.id == TimerKey::DeadId)
        {
            destroy(entry);
        }
        else if (e.repeat > 0)
        {
            unlink(entry);
            link(entry, stepOf(e.interval % m_span + t) % m_slotCount);
        }
        else
        {
            markDead(entry);
            destroy(entry);
        }
        entry = next;
    }
}
} // namespace Tessel
