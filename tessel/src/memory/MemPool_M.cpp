#include "tessel/memory/MemPool_M.h"

#include "platform/lockfree/LockFreeStack.h"
#include "tessel/log/LogMacros.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace Tessel
{
namespace
{
struct EntryHeadData
{
    std::uint32_t nSize;
    std::uint32_t poolId;
};
static_assert(sizeof(EntryHeadData) == MemPool_M::HeaderSize, "pool block header");

std::uint32_t nextPoolId()
{
    static std::atomic<std::uint32_t> s_next{1};
    return s_next.fetch_add(1, std::memory_order_relaxed);
}

EntryHeadData* headOf(const void* p)
{
    return reinterpret_cast<EntryHeadData*>(const_cast<char*>(static_cast<const char*>(p)) -
                                            MemPool_M::HeaderSize);
}

const std::uint32_t InitialPageCapacity = 64;
} // namespace

MemPool_M::MemPool_M(Flavour flavour)
    : m_flavour(flavour), m_classWidth(flavour == ThreadSafe ? 8 : 4),
      m_classShift(flavour == ThreadSafe ? 3 : 2), m_id(nextPoolId()),
      m_pages(new PageRecord[InitialPageCapacity]), m_pageCapacity(InitialPageCapacity)
{
    if (m_flavour == ThreadSafe)
        m_pageLock.reset(new std::mutex);
}

MemPool_M::~MemPool_M()
{
    if (m_pageLock)
    {
        std::lock_guard<std::mutex> guard(*m_pageLock);
        release();
    }
    else
    {
        release();
    }
}

void MemPool_M::release()
{
    if (m_sharedLists)
    {
        for (std::uint32_t c = 0; c < m_classCount; ++c)
            m_sharedLists[c].flush();
    }
    m_sharedLists.reset();
    m_plainLists.reset();
    for (std::uint32_t i = 0; i < m_pageCount; ++i)
        std::free(m_pages[i].page);
    m_pageCount = 0;
    m_pages.reset();
    m_pRemainMemDataIndexs.reset();
}

bool MemPool_M::Init()
{
    std::unique_lock<std::mutex> guard;
    if (m_pageLock)
        guard = std::unique_lock<std::mutex>(*m_pageLock);
    if (m_classCount != 0)
    {
        FCL_LOG_E("MemPool_M::Init called twice");
        return false;
    }
    if (m_useDefaults)
    {
        if (m_maxBlockSize == 0)
            m_maxBlockSize = DefaultMaxBlockSize;
        if (m_pageSize == 0)
            m_pageSize = DefaultPageSize;
        if (m_remainCount == 0)
        {
            m_remainCount = DefaultRemainCount;
            m_pRemainMemDataIndexs.reset(new std::uint32_t[DefaultRemainCount]);
            for (std::uint32_t i = 0; i < DefaultRemainCount; ++i)
                m_pRemainMemDataIndexs[i] = i;
        }
    }
    m_maxBlockSize = (m_maxBlockSize + m_classWidth - 1) & ~(m_classWidth - 1);
    m_classCount = m_maxBlockSize >> m_classShift;
    if (m_flavour == ThreadSafe)
        m_sharedLists.reset(new Platform::LockFreeStack[m_classCount]);
    else
        m_plainLists.reset(new void*[m_classCount]());
    for (std::uint32_t j = 0; j < m_remainCount; ++j)
    {
        if (m_pRemainMemDataIndexs[j] >= m_classCount)
        {
            FCL_LOG_E("MemPool_M::Init m_pRemainMemDataIndexs[%u] %u", j, m_pRemainMemDataIndexs[j]);
            return false;
        }
    }
    return true;
}

void* MemPool_M::popClass(std::uint32_t sizeClass)
{
    if (m_flavour == ThreadSafe)
        return m_sharedLists[sizeClass].pop();
    void* block = m_plainLists[sizeClass];
    if (block)
        m_plainLists[sizeClass] = *static_cast<void**>(block);
    return block;
}

void MemPool_M::pushClass(std::uint32_t sizeClass, void* block)
{
    if (m_flavour == ThreadSafe)
    {
        m_sharedLists[sizeClass].push(static_cast<Platform::LockFreeStack::Node*>(block));
        return;
    }
    *static_cast<void**>(block) = m_plainLists[sizeClass];
    m_plainLists[sizeClass] = block;
}

void* MemPool_M::stamp(void* block, std::uint32_t size)
{
    EntryHeadData* head = static_cast<EntryHeadData*>(block);
    head->nSize = size;
    head->poolId = m_id;
    return static_cast<char*>(block) + HeaderSize;
}

void* MemPool_M::alloc(std::uint32_t size)
{
    if (m_classCount == 0)
    {
        FCL_LOG_E("MemPool_M::alloc before Init");
        return nullptr;
    }
    if (size == 0)
        size = 1;
    if (size > m_maxBlockSize)
    {
        void* block = std::malloc(std::size_t(size) + HeaderSize);
        return block ? stamp(block, size) : nullptr;
    }
    const std::uint32_t sizeClass = classOf(size);
    for (;;)
    {
        if (void* block = popClass(sizeClass))
            return stamp(block, size);
        if (!createPage(sizeClass))
            return nullptr;
    }
}

bool MemPool_M::createPage(std::uint32_t sizeClass)
{
    const std::uint32_t stride = strideOf(sizeClass);
    const std::uint32_t pageBytes =
        stride > m_pageSize ? (stride + m_pageSize - 1) / m_pageSize * m_pageSize : m_pageSize;
    char* page = static_cast<char*>(std::malloc(pageBytes));
    if (!page)
    {
        FCL_LOG_E("MemPool_M::CreatePageData nParticleIndex[%u] no mem", sizeClass);
        return false;
    }
    if (!registerPage(page, pageBytes))
    {
        std::free(page);
        FCL_LOG_E("MemPool_M::CreatePageData nParticleIndex[%u] no mem for the page list", sizeClass);
        return false;
    }
    std::uint32_t offset = 0;
    for (; offset + stride <= pageBytes; offset += stride)
        pushClass(sizeClass, page + offset);
    carveRemainder(page + offset, pageBytes - offset);
    return true;
}

bool MemPool_M::registerPage(void* page, std::uint32_t size)
{
    std::unique_lock<std::mutex> guard;
    if (m_pageLock)
        guard = std::unique_lock<std::mutex>(*m_pageLock);
    if (m_pageCount + 1 >= m_pageCapacity)
    {
        const std::uint32_t capacity = m_pageCapacity * 2;
        PageRecord* grown = new (std::nothrow) PageRecord[capacity];
        if (!grown)
            return false;
        std::memcpy(grown, m_pages.get(), sizeof(PageRecord) * m_pageCount);
        m_pages.reset(grown);
        m_pageCapacity = capacity;
    }
    m_pages[m_pageCount++] = PageRecord{size, page};
    m_totalPageBytes += size;
    return true;
}

void MemPool_M::carveRemainder(char* start, std::uint32_t length)
{
    std::uint32_t offset = 0;
    for (;;)
    {
        for (std::uint32_t k = 0; k < m_remainCount; ++k)
        {
            const std::uint32_t sizeClass = m_pRemainMemDataIndexs[k];
            const std::uint32_t stride = strideOf(sizeClass);
            if (offset + stride > length)
                return;
            pushClass(sizeClass, start + offset);
            offset += stride;
        }
    }
}

void MemPool_M::free(void* p)
{
    if (!p)
        return;
    EntryHeadData* head = headOf(p);
    if (head->poolId != m_id)
    {
        FCL_LOG_E("MemPool_M::free ptr[%p] pPool[%u] != this[%u]", p, head->poolId, m_id);
        return;
    }
    if (head->nSize > m_maxBlockSize)
    {
        std::free(head);
        return;
    }
    const std::uint32_t sizeClass = (head->nSize - 1) >> m_classShift;
    if (head->nSize == 0 || sizeClass >= m_classCount)
    {
        FCL_LOG_E("MemPool_M::free ptr[%p] pEntryHead->nSize[%u]", p, head->nSize);
        return;
    }
    pushClass(sizeClass, head);
}

std::uint32_t MemPool_M::blockSize(const void* p)
{
    return headOf(p)->nSize;
}

std::uint32_t MemPool_M::getPageCount() const
{
    std::unique_lock<std::mutex> guard;
    if (m_pageLock)
        guard = std::unique_lock<std::mutex>(*m_pageLock);
    return m_pageCount;
}

std::uint32_t MemPool_M::getTotalPageBytes() const
{
    std::unique_lock<std::mutex> guard;
    if (m_pageLock)
        guard = std::unique_lock<std::mutex>(*m_pageLock);
    return m_totalPageBytes;
}
} // namespace Tessel
