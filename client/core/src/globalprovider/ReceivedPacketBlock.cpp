#include "client/core/globalprovider/ReceivedPacketBlock.h"

void ReceivedPacketBlock::seal()
{
    if (m_live.fetch_add(m_taken, std::memory_order_acq_rel) + m_taken == 0)
        m_pool->recycle(this);
}

void ReceivedPacketBlock::releaseMany(std::int32_t count)
{
    if (m_live.fetch_sub(count, std::memory_order_acq_rel) == count)
        m_pool->recycle(this);
}
