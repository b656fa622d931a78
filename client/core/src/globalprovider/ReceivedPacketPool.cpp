#include "client/core/globalprovider/ReceivedPacketPool.h"

#include "client/core/globalprovider/ReceivedPacketBlock.h"

#include <new>

ReceivedPacketPool::~ReceivedPacketPool()
{
    for (ReceivedPacketBlock* b : m_spare)
        delete b;
}

ReceivedPacketBlock* ReceivedPacketPool::acquire()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare.empty())
        {
            ReceivedPacketBlock* b = m_spare.back();
            m_spare.pop_back();
            return b;
        }
    }
    return new (std::nothrow) ReceivedPacketBlock(this);
}

void ReceivedPacketPool::recycle(ReceivedPacketBlock* block)
{
    block->reset();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_spare.size() < MaxSpareBlocks)
        {
            try
            {
                m_spare.push_back(block);
                return;
            }
            catch (const std::bad_alloc&)
            {
            }
        }
    }
    delete block;
}

std::size_t ReceivedPacketPool::getSpareCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spare.size();
}

void ReceivedPacketPool::setConsumer()
{
    const void* self = threadTag();
    if (m_consumer.load(std::memory_order_relaxed) == self)
        return;
    flushReleases();
    m_consumer.store(self, std::memory_order_relaxed);
}

bool ReceivedPacketPool::deferRelease(ReceivedPacketBlock* block)
{
    const void* self = threadTag();
    if (m_consumer.load(std::memory_order_relaxed) != self)
        return false;
    if (block != m_deferredBlock)
    {
        flushReleases();
        m_deferredBlock = block;
        block->m_deferred = 0;
        block->m_deferrer.store(self, std::memory_order_relaxed);
    }
    ++block->m_deferred;
    return true;
}

void ReceivedPacketPool::flushReleases()
{
    ReceivedPacketBlock* block = m_deferredBlock;
    m_deferredBlock = nullptr;
    if (!block)
        return;
    // Other threads stop seeing the block as counted here before the count is taken off.
    block->m_deferrer.store(nullptr, std::memory_order_relaxed);
    const std::int32_t count = block->m_deferred;
    block->m_deferred = 0;
    if (count)
        block->releaseMany(count);
}
