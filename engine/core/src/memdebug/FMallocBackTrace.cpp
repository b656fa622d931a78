#include "engine/core/memdebug/FMallocBackTrace.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/STLAllocator.h"
#include "stream/SuperFastHash.h"
#include "tessel/log/LogMacros.h"

#include <backtrace.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
namespace
{
constexpr std::size_t TEXT_LIMIT = 1499;

// libbacktrace's state cannot be freed; one serves the whole run.
backtrace_state* traceState()
{
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, nullptr, nullptr);
    return state;
}

struct Capture
{
    std::uint64_t* frames;
    int count;
};

// One line of a call stack: "file::line" when both the symbol and the line are known,
// else "address,symbol error,line error".
std::string frameText(backtrace_state* state, std::uint64_t address)
{
    struct Lookup
    {
        bool symbol = false;
        int symbolError = 0;
        std::string file;
        int line = 0;
        int lineError = 0;
    } lookup;
    if (state && address)
    {
        // A return address points past its call; look up the call itself.
        const std::uintptr_t pc = static_cast<std::uintptr_t>(address) - 1;
        backtrace_syminfo(
            state, pc,
            [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
                if (name)
                    static_cast<Lookup*>(data)->symbol = true;
            },
            [](void* data, const char*, int error) { static_cast<Lookup*>(data)->symbolError = error; }, &lookup);
        backtrace_pcinfo(
            state, pc,
            [](void* data, std::uintptr_t, const char* file, int line, const char*) {
                Lookup* found = static_cast<Lookup*>(data);
                if (file && found->file.empty())
                {
                    found->file = file;
                    found->line = line;
                }
                return 0;
            },
            [](void* data, const char*, int error) { static_cast<Lookup*>(data)->lineError = error; }, &lookup);
    }
    if (lookup.symbol && !lookup.file.empty())
        return lookup.file + "::" + std::to_string(lookup.line) + "\n";
    return std::to_string(address) + "," + std::to_string(lookup.symbolError) + "," +
           std::to_string(lookup.lineError) + "\n";
}
} // namespace

FMallocBackTrace::FMallocBackTrace(FMalloc* wrapped)
    : mWrapped(wrapped), mBuckets(static_cast<BackTraceRecord**>(std::calloc(BUCKET_COUNT, sizeof(BackTraceRecord*))))
{
}

FMallocBackTrace::~FMallocBackTrace()
{
    if (mBuckets)
    {
        for (std::size_t i = 0; i < BUCKET_COUNT; ++i)
        {
            for (BackTraceRecord* r = mBuckets[i]; r;)
            {
                BackTraceRecord* next = r->next;
                mWrapped->free(r);
                r = next;
            }
        }
        std::free(mBuckets);
    }
    delete mWrapped;
}

void FMallocBackTrace::internalError()
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "检查到错误", "MallocWindowsCheck");
}

std::size_t FMallocBackTrace::bucketOf(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) & (BUCKET_COUNT - 1);
}

void FMallocBackTrace::init()
{
    Platform::CriticalSectionGuard guard(mLock);
    mWrapped->init();
    if (!mBuckets)
        internalError();
    traceState();
    mDumping = false;
}

void FMallocBackTrace::record(void* block, std::size_t size)
{
    if (!block)
        internalError();
    auto* record = static_cast<BackTraceRecord*>(mWrapped->alloc(sizeof(BackTraceRecord)));
    if (!record)
        internalError();
    record->address = block;
    record->size = static_cast<std::int32_t>(size);
    record->captured = mDumping ? 0 : 1;
    std::memset(record->frames, 0, sizeof(record->frames));
    record->hash = 0;
    if (!mDumping)
    {
        Capture capture{record->frames, 0};
        backtrace_simple(
            traceState(), 1,
            [](void* data, std::uintptr_t pc) {
                Capture* c = static_cast<Capture*>(data);
                if (pc == 0 || pc == UINTPTR_MAX)
                    return 1;
                c->frames[c->count++] = pc;
                return c->count < FRAME_COUNT ? 0 : 1;
            },
            [](void*, const char*, int) {}, &capture);
    }
    BackTraceRecord*& head = mBuckets[bucketOf(block)];
    record->prev = nullptr;
    record->next = nullptr;
    if (head)
    {
        // Second in its bucket, as the original did.
        record->prev = head;
        record->next = head->next;
        if (head->next)
            head->next->prev = record;
        head->next = record;
    }
    else
    {
        head = record;
    }
}

bool FMallocBackTrace::forget(void* block)
{
    BackTraceRecord*& head = mBuckets[bucketOf(block)];
    for (BackTraceRecord* r = head; r; r = r->next)
    {
        if (r->address != block)
            continue;
        if (r->prev)
            r->prev->next = r->next;
        else
            head = r->next;
        if (r->next)
            r->next->prev = r->prev;
        mWrapped->free(r);
        return true;
    }
    return false;
}

const FMallocBackTrace::BackTraceRecord* FMallocBackTrace::findRecord(const void* block) const
{
    Platform::CriticalSectionGuard guard(mLock);
    for (const BackTraceRecord* r = mBuckets[bucketOf(block)]; r; r = r->next)
        if (r->address == block)
            return r;
    return nullptr;
}

void FMallocBackTrace::reportUnknown(void* block) const
{
    std::printf("Tried to free pointer [%p] not currently allocated - most likely double free\n", block);
    std::fflush(stdout);
    FCL_LOG_E("FMallocBackTrace: free of untracked block %p refused (double free?)", block);
}

void* FMallocBackTrace::alloc(std::size_t size)
{
    Platform::CriticalSectionGuard guard(mLock);
    void* block = mWrapped->alloc(size);
    record(block, size);
    return block;
}

void* FMallocBackTrace::realloc(void* block, std::size_t size)
{
    Platform::CriticalSectionGuard guard(mLock);
    // A block already given back must not reach the wrapped allocator a second time.
    if (block && !findRecord(block))
    {
        reportUnknown(block);
        return nullptr;
    }
    void* result = mWrapped->realloc(block, size);
    if (block)
        forget(block);
    if (result)
        record(result, size);
    return result;
}

void FMallocBackTrace::free(void* block)
{
    if (!block)
        return;
    Platform::CriticalSectionGuard guard(mLock);
    // Checked before the wrapped allocator sees the address: freeing it again there
    // would corrupt its heap.
    if (!forget(block))
    {
        reportUnknown(block);
        return;
    }
    mWrapped->free(block);
}

void FMallocBackTrace::check(void*) {}

void FMallocBackTrace::heapCheck()
{
    mWrapped->heapCheck();
}

void FMallocBackTrace::dumpAllocations()
{
    struct CallstackSummary
    {
        std::string callstack;
        long long totalSize = 0;
        int count = 0;
    };
    using SummaryMap = std::map<std::uint32_t, CallstackSummary, std::less<std::uint32_t>,
                                STLAllocator<std::pair<const std::uint32_t, CallstackSummary>>>;

    Platform::CriticalSectionGuard guard(mLock);
    mDumping = true;
    long long total = 0;
    {
        SummaryMap summaries;
        for (std::size_t i = 0; i < BUCKET_COUNT; ++i)
        {
            for (BackTraceRecord* r = mBuckets[i]; r; r = r->next)
            {
                if (!r->captured)
                    continue;
                if (r->size == 0)
                {
                    mDumping = false;
                    internalError();
                }
                total += r->size;
                r->hash = superFastHash(r->frames, sizeof(r->frames), 0);
                auto found = summaries.find(r->hash);
                if (found != summaries.end())
                {
                    found->second.totalSize += r->size;
                    ++found->second.count;
                    continue;
                }
                CallstackSummary& summary = summaries[r->hash];
                for (std::uint64_t frame : r->frames)
                    summary.callstack += frameText(traceState(), frame);
                if (summary.callstack.size() > TEXT_LIMIT)
                    summary.callstack.resize(TEXT_LIMIT);
                summary.totalSize = r->size;
                summary.count = 1;
            }
        }

        std::vector<const CallstackSummary*, STLAllocator<const CallstackSummary*>> order;
        for (const auto& entry : summaries)
            order.push_back(&entry.second);
        std::stable_sort(order.begin(), order.end(),
                         [](const CallstackSummary* a, const CallstackSummary* b) { return a->totalSize > b->totalSize; });

        if (std::FILE* file = std::fopen("log/MemoryBackTrace.csv", "w"))
        {
            std::fputs("TotalSize,AllocCount,Callstack\n", file);
            for (const CallstackSummary* summary : order)
                std::fprintf(file, "%lld,%d,\"%s\"\n", summary->totalSize, summary->count,
                             summary->callstack.c_str());
            std::fputs("\n", file);
            std::fprintf(file, "Total size of tracked allocations %.3fM\n", double(total) / 1024.0 / 1024.0);
            std::fputs("\n", file);
            std::fclose(file);
        }
    }
    mDumping = false;
    mWrapped->dumpAllocations();
}

void FMallocBackTrace::exit()
{
    mWrapped->exit();
}
} // namespace Ogre
