#pragma once
#include "tessel/timer/TimerKey.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Tessel
{
class ITimerSink;

// Millisecond tick source (the tick count; injectable for tests).
using TickSource = std::function<std::uint32_t()>;

// A hashed timing wheel: slotCount slots of (1 << shift) ms each. A timer sits
// in the slot of its due step; visits before it is due leave it alone, so
// intervals longer than the wheel's turn work too. Tick arithmetic is
// unsigned 32-bit and wraps.
class TimerWheel
{
public:
    TimerWheel(std::uint32_t slotCount, std::uint32_t shift, std::uint32_t span, std::uint32_t base);
    TimerWheel(const TimerWheel&) = delete;
    TimerWheel& operator=(const TimerWheel&) = delete;

    bool add(std::uint32_t id, ITimerSink* sink, std::uint32_t interval, const char* name,
             std::int32_t repeat, std::uint32_t now);
    // Flags the timer dead; its slot drops it at the next visit.
    bool kill(std::uint32_t id, ITimerSink* sink);
    bool isPending(std::uint32_t id, ITimerSink* sink);
    // Walks every step from the last advance to now; tick is read afresh for each timer.
    void advance(const TickSource& tick);

    std::size_t pendingCount() const { return m_index.size(); }

private:
    static constexpr std::uint32_t None = 0xFFFFFFFF;

    struct Entry
    {
        TimerKey key;
        const void* indexObject = nullptr; // the sink's address in the index
        std::uint32_t interval = 0;
        std::int32_t repeat = 0;
        std::uint32_t lastTick = 0;
        std::uint32_t slot = None;
        std::uint32_t prev = None;
        std::uint32_t next = None;
    };
    struct Slot
    {
        std::uint32_t head = None;
        std::uint32_t tail = None;
    };
    // The index's key: the id and the sink's address when the timer was set.
    struct IndexKey
    {
        std::uint32_t id;
        const void* object;
        bool operator==(const IndexKey& o) const { return id == o.id && object == o.object; }
    };
    struct IndexKeyHash
    {
        std::size_t operator()(const IndexKey& k) const
        {
            return std::size_t(std::uint32_t(reinterpret_cast<std::uintptr_t>(k.object)) + k.id);
        }
    };

    std::uint32_t stepOf(std::uint32_t tick) const { return (tick - m_base) >> m_shift; }
    // Looks up a pending timer; a stale entry of a destroyed sink is dropped first.
    std::uint32_t find(std::uint32_t id, ITimerSink* sink);
    void markDead(std::uint32_t entry);
    void link(std::uint32_t entry, std::uint32_t slot);
    void unlink(std::uint32_t entry);
    void destroy(std::uint32_t entry);
    void walkSlot(std::uint32_t slot, const TickSource& tick);

    const std::uint32_t m_slotCount;
    const std::uint32_t m_shift;
    const std::uint32_t m_span;
    const std::uint32_t m_base;
    std::uint32_t m_cursor;
    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_freeEntries;
    std::unordered_map<IndexKey, std::uint32_t, IndexKeyHash> m_index;
};
} // namespace Tessel
