#pragma once
#include "engine/core/memory/FMalloc.h"
#include "platform/thread/CriticalSection.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
struct FMemDebug;

// A debugging layer over another engine allocator: every block gets a header and guard
// words (FMemDebug), all live blocks are kept in a list and checked on every operation,
// and dumpAllocations writes the live narrow and wide strings and the live blocks per
// allocation site into "log/". Owns the allocator it wraps.
class FMallocHeapCheck : public FMalloc
{
public:
    explicit FMallocHeapCheck(FMalloc* wrapped);
    ~FMallocHeapCheck() override;
    FMallocHeapCheck(const FMallocHeapCheck&) = delete;
    FMallocHeapCheck& operator=(const FMallocHeapCheck&) = delete;

    void* allocTagged(std::uint32_t tag, std::size_t size, const char* file, std::int32_t line) override;
    void* alloc(std::size_t size) override;
    void* reallocTagged(std::uint32_t tag, void* block, std::size_t size, const char* file,
                        std::int32_t line) override;
    void* realloc(void* block, std::size_t size) override;
    void checkTagged(std::uint32_t tag, void* block) override;
    void check(void* block) override;
    void freeTagged(std::uint32_t tag, void* block) override;
    void free(void* block) override;
    // "log/MemoryDebugChar.csv", "log/MemoryDebugWChar.csv" (UTF-16LE) and
    // "log/MemoryDebugState.csv", then the wrapped allocator's dump.
    void dumpAllocations() override;
    // Every live block against its own kind, then the wrapped allocator's check.
    void heapCheck() override;
    void init() override;
    void exit() override;

    FMalloc* getWrapped() const { return mWrapped; }

private:
    [[noreturn]] static void internalError();
    void* reallocChecked(std::uint32_t tag, void* block, std::size_t size, const char* file, std::int32_t line,
                         bool ownKind);
    void dumpChars(const char* path);
    void dumpWideChars(const char* path);
    void dumpState(const char* path);

    FMalloc* mWrapped;
    FMemDebug* mHead = nullptr;
    Platform::CriticalSection mLock;
};
} // namespace Ogre
