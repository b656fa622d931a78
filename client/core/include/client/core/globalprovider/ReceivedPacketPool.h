#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class ReceivedPacketBlock;

// The blocks received packets are copied into, so a packet costs no malloc and
// free of its own. A few emptied blocks are kept for reuse. Blocks still in use
// when the pool goes are the caller's fault: the queue releases what it holds first.
class ReceivedPacketPool
{
public:
    static constexpr std::size_t MaxSpareBlocks = 32;

    ReceivedPacketPool() = default;
    ~ReceivedPacketPool();
    ReceivedPacketPool(const ReceivedPacketPool&) = delete;
    ReceivedPacketPool& operator=(const ReceivedPacketPool&) = delete;

    // An empty block; null when memory runs out.
    ReceivedPacketBlock* acquire();
    // Takes back a block nobody uses any more (any thread).
    void recycle(ReceivedPacketBlock* block);

    std::size_t getSpareCount() const;

    // The consumer thread (the caller) takes over: releases on it are counted
    // here, per block, and taken off the block when the consumer moves to another
    // block or flushes. A previous consumer's releases are flushed first.
    void setConsumer();
    // Counts the release of one packet of block when called on the consumer
    // thread, which from then on counts that block's releases in the block itself
    // (the one counted before is taken off its block); false on any other thread
    // (the caller takes it off the block itself).
    bool deferRelease(ReceivedPacketBlock* block);
    // Takes the counted releases off their block (consumer thread, or no thread running).
    void flushReleases();

    // Tells threads apart without a library call: the address of a thread-local.
    static const void* threadTag()
    {
        static thread_local const char tag = 0;
        return &tag;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<ReceivedPacketBlock*> m_spare;
    // Consumer side: one atomic step a block instead of one a packet.
    std::atomic<const void*> m_consumer{nullptr};
    ReceivedPacketBlock* m_deferredBlock = nullptr;
};
