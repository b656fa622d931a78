#include "client/core/globalprovider/ReceivedPacketQueue.h"

#include "client/core/globalprovider/ReceivedPacketBlock.h"

#include <new>

ReceivedPacketQueue::~ReceivedPacketQueue()
{
    m_pool.flushReleases();
    if (const std::size_t left = takingLeft())
    {
        if (m_taking.block)
            m_taking.block->releaseMany(static_cast<std::int32_t>(left));
        else
            releaseReceivedPacket(m_taking.packet);
    }
    for (Run& run : m_published)
        releaseRun(run);
    if (m_block)
    {
        if (m_stagedCount)
            m_block->releaseMany(static_cast<std::int32_t>(m_stagedCount));
        m_block->seal();
    }
}

void ReceivedPacketQueue::releaseRun(Run& run)
{
    if (run.count == 0)
        return;
    if (run.block)
        run.block->releaseMany(static_cast<std::int32_t>(run.count));
    else
        releaseReceivedPacket(run.packet);
    run.count = 0;
}

void ReceivedPacketQueue::pushReceivedPacket(const ReceivedPacket& packet)
{
    Run run;
    run.count = 1;
    run.packet = packet;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_published.push_back(run);
}

bool ReceivedPacketQueue::nextBlock()
{
    ReceivedPacketBlock* next = m_pool.acquire();
    if (!next)
        return false;
    // A run lies in one block: the full block's staged packets go out now.
    const bool published = flushStaged();
    if (m_block)
        m_block->seal();
    m_block = next;
    m_stagedAt = 0;
    return published;
}

bool ReceivedPacketQueue::stageInNewBlock(const std::uint8_t* data, std::uint32_t length)
{
    if (length > ReceivedPacketBlock::MaxPacket || !nextBlock())
        return false;
    copyPacket(m_block->take(length), data, length);
    if (++m_stagedCount >= MaxStaged)
        return flushStaged();
    return true;
}

bool ReceivedPacketQueue::stageFramesInNewBlock(const std::uint8_t* frames, std::uint32_t bytes, std::uint32_t count)
{
    if (bytes > ReceivedPacketBlock::Size)
    {
        // More than a block holds: packet by packet, over as many blocks as it takes.
        bool ok = true;
        for (std::uint32_t at = 0; count > 0 && at + ReceivedPacketBlock::RecordHeader <= bytes; --count)
        {
            const std::uint32_t size = frames[at] | (static_cast<std::uint32_t>(frames[at + 1]) << 8);
            if (size <= 2 || bytes - at < size + 2)
                return false;
            ok = stageReceivedPacket(frames + at + ReceivedPacketBlock::RecordHeader, size - 2) && ok;
            at += size + 2;
        }
        return ok;
    }
    if (!nextBlock())
        return false;
    std::memcpy(m_block->takeRecords(bytes, count), frames, bytes);
    m_stagedCount += count;
    if (m_stagedCount >= MaxStaged)
        return flushStaged();
    return true;
}

bool ReceivedPacketQueue::flushStaged()
{
    if (m_stagedCount == 0)
        return true;
    Run run;
    run.block = m_block;
    run.at = m_stagedAt;
    run.count = m_stagedCount;
    run.end = m_block->end();
    m_stagedAt = run.end;
    m_stagedCount = 0;
    try
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_published.push_back(run);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        releaseRun(run);
        return false;
    }
}

bool ReceivedPacketQueue::takeRun()
{
    m_pool.setConsumer();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_published.empty())
        {
            const Run& run = m_published.front();
            m_taking.block = run.block;
            m_taking.packet = run.packet;
            if (run.block)
            {
                m_taking.next = run.block->recordAt(run.at);
                m_taking.end = run.block->recordAt(run.end);
            }
            else
            {
                m_taking.next = m_single;
                m_taking.end = m_single + 1;
            }
            m_published.pop_front();
            return true;
        }
    }
    // Drained: the releases kept back return their blocks now.
    m_pool.flushReleases();
    return false;
}

std::size_t ReceivedPacketQueue::takingLeft() const
{
    if (!m_taking.block)
        return m_taking.next != m_taking.end ? 1 : 0;
    std::size_t n = 0;
    std::uint32_t length = 0;
    for (std::uint8_t* record = m_taking.next; record != m_taking.end; ++n)
        ReceivedPacketBlock::nextPacket(record, length);
    return n;
}

std::size_t ReceivedPacketQueue::size() const
{
    std::size_t n = takingLeft();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Run& run : m_published)
        n += run.count;
    return n;
}
