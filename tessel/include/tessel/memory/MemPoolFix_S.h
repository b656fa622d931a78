#pragma once
#include <cstdint>
#include <memory>

namespace Tessel
{
// Pool of blocks of one fixed size (at most 256 bytes), for one thread at a
// time. The block header is one pointer: the owning pool while the block is
// out, the link to the next free block while it is free. Strides are rounded
// up to 8 bytes so blocks stay pointer-aligned on a 64-bit build.
class MemPoolFix_S
{
public:
    static constexpr std::uint32_t ENTRY_PAGE_SIZE_ALIGN = 8192;
    static constexpr std::uint32_t MaxDataSize = 256;

    MemPoolFix_S();
    ~MemPoolFix_S();
    MemPoolFix_S(const MemPoolFix_S&) = delete;
    MemPoolFix_S& operator=(const MemPoolFix_S&) = delete;

    // Sets the block size once (0 counts as 1, raised to a multiple of 4).
    bool Init(std::uint32_t nDataSize);
    void* alloc();
    void free(void* p);

    std::uint32_t getDataSize() const { return m_nDataSize; }
    std::uint32_t getStride() const { return m_stride; }
    std::uint32_t getTotalPageBytes() const { return m_totalPageBytes; }
    std::uint32_t getPageCount() const { return m_pageCount; }

private:
    bool registerPage(void* page);

    std::uint32_t m_nDataSize = 0;
    std::uint32_t m_totalPageBytes = 0;
    std::unique_ptr<void*[]> m_pages;
    std::uint32_t m_pageCapacity = 0;
    std::uint32_t m_pageCount = 0;
    void* m_freeHead = nullptr;
    std::uint32_t m_stride = 0;
};
} // namespace Tessel
