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

void ReceivedPacketPool::switchDeferred(ReceivedPacketBlock* block)
{
    flushReleases();
    m_deferredBlock = block;
}

void ReceivedPacketPool::flushReleases()
{
    ReceivedPacketBlock* block = m_deferredBlock;
    const std::int32_t count = m_deferredCount;
    m_deferredBlock = nullptr;
    m_deferredCount = 0;
    if (block && count)
        block->releaseMany(count);
}
