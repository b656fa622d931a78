#include "tessel/timer/TimerWheel.h"

#include "tessel/timer/ITimerSink.h"

namespace Tessel
{
TimerWheel::TimerWheel(std::uint32_t slotCount, std::uint32_t shift, std::uint32_t span, std::uint32_t base)
    : m_slotCount(slotCount), m_shift(shift), m_span(span), m_base(base), m_cursor(base), m_slots(slotCount)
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

void TimerWheel::link(std::uint32_t entry, std::uint32_t slot)
{
    Entry& e = m_entries[entry];
    Slot& s = m_slots[slot];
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
        if (last - first > m_slotCount)
            last = first + m_slotCount;
        for (std::uint32_t step = first;; ++step)
        {
            walkSlot(step % m_slotCount, tick);
            if (step == last)
                break;
        }
    }
    m_cursor = now;
}

void TimerWheel::walkSlot(std::uint32_t slot, const TickSource& tick)
{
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
