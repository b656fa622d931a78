#include "tessel/memory/MemPoolFix_S.h"

#include "tessel/log/LogMacros.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace Tessel
{
namespace
{
const std::uint32_t InitialPageCapacity = 64;
const std::uint32_t LinkSize = sizeof(void*);
} // namespace

MemPoolFix_S::MemPoolFix_S() : m_pages(new void*[InitialPageCapacity]), m_pageCapacity(InitialPageCapacity) {}

MemPoolFix_S::~MemPoolFix_S()
{
    for (std::uint32_t i = 0; i < m_pageCount; ++i)
        std::free(m_pages[i]);
}

bool MemPoolFix_S::Init(std::uint32_t nDataSize)
{
    if (m_nDataSize != 0)
        return false;
    if (nDataSize == 0)
        nDataSize = 1;
    nDataSize = (nDataSize + 3u) & ~3u;
    if (nDataSize > MaxDataSize)
    {
        FCL_LOG_E("MemPoolFix_S::Init nDataSize[%u] ", nDataSize);
        return false;
    }
    m_nDataSize = nDataSize;
    m_stride = (nDataSize + LinkSize + 7u) & ~7u;
    return true;
}

bool MemPoolFix_S::registerPage(void* page)
{
    if (m_pageCount + 1 >= m_pageCapacity)
    {
        const std::uint32_t capacity = m_pageCapacity * 2;
        void** grown = new (std::nothrow) void*[capacity];
        if (!grown)
            return false;
        std::memcpy(grown, m_pages.get(), sizeof(void*) * m_pageCount);
        m_pages.reset(grown);
        m_pageCapacity = capacity;
    }
    m_pages[m_pageCount++] = page;
    m_totalPageBytes += ENTRY_PAGE_SIZE_ALIGN;
    return true;
}

void* MemPoolFix_S::alloc()
{
    if (m_nDataSize == 0)
    {
        FCL_LOG_E("MemPoolFix_S::alloc before Init");
        return nullptr;
    }
    while (!m_freeHead)
    {
        char* page = static_cast<char*>(std::malloc(ENTRY_PAGE_SIZE_ALIGN));
        if (!page || !registerPage(page))
        {
            std::free(page);
            FCL_LOG_E("MemPool_M::CreatePageData ENTRY_PAGE_SIZE_ALIGN[%u] no mem", ENTRY_PAGE_SIZE_ALIGN);
            return nullptr;
        }
        for (std::uint32_t offset = 0; offset + m_stride <= ENTRY_PAGE_SIZE_ALIGN; offset += m_stride)
        {
            void** block = reinterpret_cast<void**>(page + offset);
            *block = m_freeHead;
            m_freeHead = block;
        }
    }
    void** block = static_cast<void**>(m_freeHead);
    m_freeHead = *block;
    *block = this;
    return reinterpret_cast<char*>(block) + LinkSize;
}

void MemPoolFix_S::free(void* p)
{
    if (!p)
        return;
    void** block = reinterpret_cast<void**>(static_cast<char*>(p) - LinkSize);
    if (*block != this)
    {
        FCL_LOG_E("MemPool_M::free ptr[%p] pPool[%p] != this[%p]", p, *block, static_cast<void*>(this));
        return;
    }
    *block = m_freeHead;
    m_freeHead = block;
}
} // namespace Tessel
