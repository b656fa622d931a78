#pragma once
#include "engine/core/memory/FMalloc.h"
#include "platform/thread/CriticalSection.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
// A debugging layer over another engine allocator that records the call stack of every
// live block and writes "log/MemoryBackTrace.csv": the live memory per distinct call
// stack, largest first. A free of an address it does not know is reported as a double
// free and not passed on. Owns the allocator it wraps.
class FMallocBackTrace : public FMalloc
{
public:
    static constexpr int FRAME_COUNT = 15;
    static constexpr std::size_t BUCKET_COUNT = 65536;

    struct BackTraceRecord
    {
        void* address;
        std::int32_t size;
        std::int32_t captured; // 0 for records made while a dump runs
        std::uint64_t frames[FRAME_COUNT];
        std::uint32_t hash;
        BackTraceRecord* next;
        BackTraceRecord* prev;
    };

    explicit FMallocBackTrace(FMalloc* wrapped);
    ~FMallocBackTrace() override;
    FMallocBackTrace(const FMallocBackTrace&) = delete;
    FMallocBackTrace& operator=(const FMallocBackTrace&) = delete;

    void* alloc(std::size_t size) override;
    void* realloc(void* block, std::size_t size) override;
    void free(void* block) override;
    void check(void* block) override;
    void dumpAllocations() override;
    void heapCheck() override;
    void init() override;
    void exit() override;

    FMalloc* getWrapped() const { return mWrapped; }
    // The record of a live block; null when the address is not tracked.
    const BackTraceRecord* findRecord(const void* block) const;

private:
    [[noreturn]] static void internalError();
    void record(void* block, std::size_t size);
    // Unlinks and frees the record; false when the address has none.
    bool forget(void* block);
    void reportUnknown(void* block) const;
    static std::size_t bucketOf(const void* block);

    FMalloc* mWrapped;
    bool mDumping = false;
    BackTraceRecord** mBuckets;
    mutable Platform::CriticalSection mLock;
};
} // namespace Ogre
