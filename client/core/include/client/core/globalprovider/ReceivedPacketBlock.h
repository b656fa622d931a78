#pragma once
#include "client/core/globalprovider/ReceivedPacketPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// One block of the received-packet pool: packets are copied into it one after
// another, each with its length just before it, so the queue hands them out by
// walking the block instead of keeping a record per packet. The block goes back
// to its pool when the producer has moved on to the next block and the last
// packet in it has been released.
class ReceivedPacketBlock
{
public:
    // The largest packet a block takes.
    static constexpr std::uint32_t Size = 64 * 1024;
    // A packet's length, in front of its bytes (which stay 8-aligned).
    static constexpr std::uint32_t RecordHeader = 8;

    explicit ReceivedPacketBlock(ReceivedPacketPool* pool) : m_pool(pool) {}
    ReceivedPacketBlock(const ReceivedPacketBlock&) = delete;
    ReceivedPacketBlock& operator=(const ReceivedPacketBlock&) = delete;

    // Room for length more bytes, its length recorded in front; null when the block is full.
    std::uint8_t* take(std::uint32_t length)
    {
        const std::uint32_t at = m_used;
        if (at > Size || Size - at < length)
            return nullptr;
        std::memcpy(m_bytes + at, &length, sizeof length);
        m_used = (at + RecordHeader + length + 7u) & ~7u;
        ++m_taken;
        return m_bytes + at + RecordHeader;
    }

    // Where the next packet taken will be recorded.
    std::uint32_t end() const { return m_used; }

    // The packet recorded at offset at (as given by end() or a previous call);
    // moves at to the record after it.
    std::uint8_t* packetAt(std::uint32_t& at, std::uint32_t& length)
    {
        std::memcpy(&length, m_bytes + at, sizeof length);
        std::uint8_t* data = m_bytes + at + RecordHeader;
        at = (at + RecordHeader + length + 7u) & ~7u;
        return data;
    }

    // The producer is done with the block: from now on the last release returns it.
    void seal();
    // One packet of the block is no longer used. On the pool's consumer thread the
    // count is kept by the pool and taken off the block in one step later.
    void release()
    {
        if (!m_pool->deferRelease(this))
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
    }

private:
    ReceivedPacketPool* m_pool;
    // Released packets count down from 0; sealing adds the packets taken, so the
    // count reaches 0 again exactly when the block is sealed and all are back.
    std::atomic<std::int32_t> m_live{0};
    std::uint32_t m_used = 0;
    std::int32_t m_taken = 0;
    alignas(16) std::uint8_t m_bytes[Size + RecordHeader];
};
