#pragma once
#include "client/core/globalprovider/ReceivedPacketPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// One block of the received-packet pool: packets lie in it one after another as
// the link's frames do (u16 size = length + 2, u16 unused, then the bytes), so a
// run of frames cut from the receive buffer is copied in whole, and the queue
// hands packets out by walking the block instead of keeping a record per packet.
// The block goes back to its pool when the producer has moved on to the next
// block and the last packet in it has been released.
class ReceivedPacketBlock
{
public:
    // Room for packets and their records.
    static constexpr std::uint32_t Size = 64 * 1024;
    // The frame header in front of a packet's bytes.
    static constexpr std::uint32_t RecordHeader = 4;
    // The largest packet a block takes.
    static constexpr std::uint32_t MaxPacket = Size - RecordHeader;
    static_assert(MaxPacket + 2 <= 0xFFFFu, "a record's size field is 16 bits");

    explicit ReceivedPacketBlock(ReceivedPacketPool* pool) : m_pool(pool) {}
    ReceivedPacketBlock(const ReceivedPacketBlock&) = delete;
    ReceivedPacketBlock& operator=(const ReceivedPacketBlock&) = delete;

    // Room for length more bytes, their record written in front; null when the
    // block is full or the packet larger than MaxPacket.
    std::uint8_t* take(std::uint32_t length)
    {
        const std::uint32_t at = m_used;
        if (length > MaxPacket || Size - at < RecordHeader + length)
            return nullptr;
        const std::uint32_t size = length + 2;
        m_bytes[at] = static_cast<std::uint8_t>(size);
        m_bytes[at + 1] = static_cast<std::uint8_t>(size >> 8);
        m_bytes[at + 2] = 0;
        m_bytes[at + 3] = 0;
        m_used = at + RecordHeader + length;
        ++m_taken;
        return m_bytes + at + RecordHeader;
    }

    // Room for `bytes` bytes of `count` whole records (frames copied as they came);
    // null when they do not fit.
    std::uint8_t* takeRecords(std::uint32_t bytes, std::uint32_t count)
    {
        const std::uint32_t at = m_used;
        if (Size - at < bytes)
            return nullptr;
        m_used = at + bytes;
        m_taken += static_cast<std::int32_t>(count);
        return m_bytes + at;
    }

    // Where the next packet taken will be recorded.
    std::uint32_t end() const { return m_used; }

    // The record at offset at, as given by end(): the start of a run to walk with nextPacket.
    std::uint8_t* recordAt(std::uint32_t at) { return m_bytes + at; }

    // The packet of the record at `record` and its length; moves record to the next one.
    static std::uint8_t* nextPacket(std::uint8_t*& record, std::uint32_t& length)
    {
        std::uint8_t* const at = record;
        const std::uint32_t size = at[0] | (static_cast<std::uint32_t>(at[1]) << 8);
        length = size - 2;
        record = at + size + 2;
        return at + RecordHeader;
    }

    // The producer is done with the block: from now on the last release returns it.
    void seal();
    // One packet of the block is no longer used. On the pool's consumer thread the
    // count is kept in the block and taken off in one step later: the thread that
    // keeps the block's count tells itself apart by its tag, without asking the pool.
    void release()
    {
        if (m_deferrer.load(std::memory_order_relaxed) == ReceivedPacketPool::threadTag())
            ++m_deferred;
        else if (!m_pool->deferRelease(this))
            releaseMany(1);
    }
    // count packets of the block are no longer used, taken off at once.
    void releaseMany(std::int32_t count);
    // Ready to be filled again.
    void reset()
    {
        m_used = 0;
        m_taken = 0;
        m_live.store(0, std::memory_order_relaxed);
        m_deferrer.store(nullptr, std::memory_order_relaxed);
        m_deferred = 0;
    }

private:
    friend class ReceivedPacketPool;

    ReceivedPacketPool* m_pool;
    // Released packets count down from 0; sealing adds the packets taken, so the
    // count reaches 0 again exactly when the block is sealed and all are back.
    std::atomic<std::int32_t> m_live{0};
    std::uint32_t m_used = 0;
    std::int32_t m_taken = 0;
    // The consumer thread keeping this block's releases (its tag), and their count;
    // only that thread writes them (see ReceivedPacketPool::deferRelease).
    std::atomic<const void*> m_deferrer{nullptr};
    std::int32_t m_deferred = 0;
    alignas(16) std::uint8_t m_bytes[Size];
};
