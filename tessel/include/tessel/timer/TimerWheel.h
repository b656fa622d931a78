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
// With slots wider than 1 ms, the timers of the step under way are spread over
// one sub-slot per millisecond when the step is reached, so the updates within
// the step meet only the timers due by then, not the whole slot again each time.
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
        // No timer of the slot is due before this tick, unless `unbounded` (an
        // interval too long to compare ticks by): a visit before it has nothing to do.
        std::uint32_t earliestDue = 0;
        bool unbounded = false;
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
    // Takes the entry's due tick into its slot's earliest.
    void noteDue(Slot& slot, const Entry& e);
    // Spreads the timers of `step` due within it over the sub-slots.
    void cascade(std::uint32_t step);
    // Walks every sub-slot, then puts what is left back into the slots.
    void finishCascade(const TickSource& tick);
    void walkSubSlots(std::uint32_t from, std::uint32_t to, const TickSource& tick);

    const std::uint32_t m_slotCount;
    const std::uint32_t m_shift;
    const std::uint32_t m_span;
    const std::uint32_t m_base;
    const std::uint32_t m_subCount; // sub-slots behind the slots; 0 for 1 ms slots
    std::uint32_t m_cursor;
    bool m_cascaded = false;
    std::uint32_t m_cascadedStep = 0;
    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_freeEntries;
    std::unordered_map<IndexKey, std::uint32_t, IndexKeyHash> m_index;
};
} // namespace Tessel
