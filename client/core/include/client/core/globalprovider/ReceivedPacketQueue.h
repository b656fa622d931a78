#pragma once
#include "client/core/globalprovider/ReceivedPacket.h"
#include "client/core/globalprovider/ReceivedPacketBlock.h"
#include "client/core/globalprovider/ReceivedPacketPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>

// The registry's queue of received packets, oldest first.
// Producers: the client socket, which copies the packets (a run of frames at a
// time) into a block of the queue's pool and publishes them under one lock, and the path
// worker, which pushes packets of its own. Consumer: the main loop (one thread),
// which takes a published run under one lock and then serves it lock-free,
// walking the block the packets were copied into.
class ReceivedPacketQueue
{
public:
    // Staged packets are published at the latest when this many wait (or when
    // the block they lie in is full).
    static constexpr std::size_t MaxStaged = 1024;

    ReceivedPacketQueue() = default;
    // Frees the packets nobody took. Packets taken must have been released before.
    virtual ~ReceivedPacketQueue();
    ReceivedPacketQueue(const ReceivedPacketQueue&) = delete;
    ReceivedPacketQueue& operator=(const ReceivedPacketQueue&) = delete;

    // Appends at once; the queue takes ownership of packet.data.
    void pushReceivedPacket(const ReceivedPacket& packet);
    // Copies a packet into the pool and stages it (one producer thread stages at a
    // time); false when no memory was left. Staged packets are not poppable yet.
    bool stageReceivedPacket(const std::uint8_t* data, std::uint32_t length)
    {
        std::uint8_t* at = m_block ? m_block->take(length) : nullptr;
        if (!at)
            return stageInNewBlock(data, length);
        copyPacket(at, data, length);
        if (++m_stagedCount >= MaxStaged)
            return flushStaged();
        return true;
    }
    // Copies a run of count whole frames as the link cut them (each a u16 size =
    // packet length + 2, above 2; a u16 left unused; the packet) into the pool in
    // one piece and stages their packets; false when no memory was left.
    bool stageFrames(const std::uint8_t* frames, std::uint32_t bytes, std::uint32_t count)
    {
        std::uint8_t* at = m_block ? m_block->takeRecords(bytes, count) : nullptr;
        if (!at)
            return stageFramesInNewBlock(frames, bytes, count);
        std::memcpy(at, frames, bytes);
        m_stagedCount += count;
        if (m_stagedCount >= MaxStaged)
            return flushStaged();
        return true;
    }
    // Publishes every staged packet under one lock; false when no memory was
    // left to publish them (they are dropped).
    bool flushStaged();

    // The oldest packet, removed; false when empty. The caller hands it back
    // with releaseReceivedPacket. One consumer thread at a time.
    bool popReceivedPacket(ReceivedPacket& out)
    {
        // Only the walk position is written per packet: the run's left count
        // follows from it when asked (size), so a pop stores no counter.
        if (m_taking.next == m_taking.end && !takeRun())
            return false;
        if (m_taking.block)
        {
            out.data = ReceivedPacketBlock::nextPacket(m_taking.next, out.length);
            out.block = m_taking.block;
        }
        else
        {
            out = m_taking.packet;
            m_taking.next = m_taking.end;
        }
        return true;
    }

    // Packets published and not yet taken. On the consumer thread (or while none pops).
    std::size_t size() const;
    const ReceivedPacketPool& getPool() const { return m_pool; }

private:
    // Packets published together: a run recorded one after another in a pool
    // block, or (block null) one packet pushed whole.
    struct Run
    {
        ReceivedPacketBlock* block = nullptr;
        std::uint32_t at = 0;    // record of the next packet in the block
        std::uint32_t end = 0;   // behind the run's last record
        std::uint32_t count = 0; // packets left
        ReceivedPacket packet;
    };

    // The run being served: its records from next up to end (next == end: none
    // left), or (block null) the one pushed packet while next != end.
    struct Taking
    {
        ReceivedPacketBlock* block = nullptr;
        std::uint8_t* next = nullptr;
        std::uint8_t* end = nullptr;
        ReceivedPacket packet;
    };

    static void releaseRun(Run& run);

    // Most packets are a few bytes: fixed-size copies instead of a library call.
    static void copyPacket(std::uint8_t* to, const std::uint8_t* from, std::uint32_t length)
    {
        if (length >= 8 && length <= 16)
        {
            std::memcpy(to, from, 8);
            std::memcpy(to + length - 8, from + length - 8, 8);
        }
        else if (length >= 4 && length < 8)
        {
            std::memcpy(to, from, 4);
            std::memcpy(to + length - 4, from + length - 4, 4);
        }
        else
            std::memcpy(to, from, length);
    }
    // The block is full (or there is none yet): stages the packet in a new one.
    bool stageInNewBlock(const std::uint8_t* data, std::uint32_t length);
    bool stageFramesInNewBlock(const std::uint8_t* frames, std::uint32_t bytes, std::uint32_t count);
    // Staging moves to an empty block, the full one's staged packets published
    // first; false when no block was left or they could not be published.
    bool nextBlock();
    // The next published run into m_taking; false when there is none.
    bool takeRun();
    // Packets of the run being served not taken yet.
    std::size_t takingLeft() const;

    ReceivedPacketPool m_pool;
    // Producer side (the stager): the block being filled and its staged run.
    ReceivedPacketBlock* m_block = nullptr;
    std::uint32_t m_stagedAt = 0;
    std::uint32_t m_stagedCount = 0;
    // Published runs, oldest first; under the lock.
    mutable std::mutex m_mutex;
    std::deque<Run> m_published;
    // Consumer side: the run being served.
    Taking m_taking;
    // What next and end point at while a pushed packet is served.
    std::uint8_t m_single[1] = {};
};
