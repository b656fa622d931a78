#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

namespace Platform
{
class LockFreeStack;
}

namespace Tessel
{
// Size-class allocator: requests up to maxBlockSize come from per-class free
// lists carved out of pages; larger ones go straight to the system heap. Pages
// return to the system only when the pool is destroyed.
//
// Two flavours: ThreadSafe (8-byte classes, lock-free lists, alloc and free
// from any thread) and Plain (4-byte classes, one thread at a time).
//
// Every block carries an 8-byte header {requested size, owning pool}. The pool
// is named by a 32-bit id rather than its address so the header keeps its
// 8 bytes on a 64-bit build. Strides are rounded up to 8 bytes so that memory
// handed out is 8-aligned in both flavours (the plain flavour's 32-bit strides
// 4c+12 would hand out 4-aligned blocks).
class MemPool_M
{
public:
    enum Flavour
    {
        ThreadSafe,
        Plain,
    };

    static constexpr std::uint32_t DefaultMaxBlockSize = 1048576;
    static constexpr std::uint32_t DefaultPageSize = 8192;
    static constexpr std::uint32_t DefaultRemainCount = 4;
    static constexpr std::uint32_t HeaderSize = 8;

    explicit MemPool_M(Flavour flavour);
    ~MemPool_M();
    MemPool_M(const MemPool_M&) = delete;
    MemPool_M& operator=(const MemPool_M&) = delete;

    // Applies the default settings and makes the lists; false on invalid settings.
    bool Init();
    // At least size bytes (0 counts as 1), 8-aligned; null when no memory.
    void* alloc(std::uint32_t size);
    // Takes back a block of this pool; anything else is reported and kept.
    void free(void* p);

    Flavour getFlavour() const { return m_flavour; }
    std::uint32_t getClassWidth() const { return m_classWidth; }
    std::uint32_t getClassCount() const { return m_classCount; }
    std::uint32_t getMaxBlockSize() const { return m_maxBlockSize; }
    std::uint32_t getPageCount() const;
    // Bytes of all pages taken from the system so far.
    std::uint32_t getTotalPageBytes() const;
    // Size class of a request and the stride (payload + header) of a class.
    std::uint32_t classOf(std::uint32_t size) const { return (size - 1) >> m_classShift; }
    std::uint32_t strideOf(std::uint32_t sizeClass) const
    {
        return (m_classWidth * (sizeClass + 1) + HeaderSize + 7u) & ~7u;
    }
    // The requested size recorded in a block's header (for diagnostics and tests).
    static std::uint32_t blockSize(const void* p);

private:
    struct PageRecord
    {
        std::uint32_t size;
        void* page;
    };

    void* popClass(std::uint32_t sizeClass);
    void pushClass(std::uint32_t sizeClass, void* block);
    bool createPage(std::uint32_t sizeClass);
    bool registerPage(void* page, std::uint32_t size);
    void carveRemainder(char* start, std::uint32_t length);
    void* stamp(void* block, std::uint32_t size);
    void release();

    const Flavour m_flavour;
    const std::uint32_t m_classWidth;
    const std::uint32_t m_classShift;
    const std::uint32_t m_id;
    std::uint32_t m_maxBlockSize = 0;
    std::uint32_t m_pageSize = 0;
    bool m_useDefaults = true;
    std::uint32_t m_remainCount = 0;
    std::unique_ptr<std::uint32_t[]> m_pRemainMemDataIndexs;
    std::unique_ptr<std::mutex> m_pageLock;
    std::unique_ptr<PageRecord[]> m_pages;
    std::uint32_t m_pageCapacity = 0;
    std::uint32_t m_pageCount = 0;
    std::unique_ptr<Platform::LockFreeStack[]> m_sharedLists;
    std::unique_ptr<void*[]> m_plainLists;
    std::uint32_t m_classCount = 0;
    std::uint32_t m_totalPageBytes = 0;
};
} // namespace Tessel
