#include "engine/core/memdebug/FMallocHeapCheck.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/memdebug/FMemDebug.h"
#include "engine/core/memory/AllocKind.h"
#include "engine/core/memory/STLAllocator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Ogre
{
namespace
{
// The 32-bit engine stored sizes as signed 32-bit values.
constexpr std::size_t MAX_BLOCK = 0x7FFFFFFF - FMemDebug::OVERHEAD;

// UTF-16LE text for the wide report; its text is ASCII apart from the string data.
void writeUtf16(std::FILE* file, const char* ascii)
{
    for (const char* c = ascii; *c; ++c)
    {
        const unsigned char bytes[2] = {static_cast<unsigned char>(*c), 0};
        std::fwrite(bytes, 1, 2, file);
    }
}
} // namespace

FMallocHeapCheck::FMallocHeapCheck(FMalloc* wrapped) : mWrapped(wrapped) {}

FMallocHeapCheck::~FMallocHeapCheck()
{
    delete mWrapped;
}

void FMallocHeapCheck::internalError()
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "检查到错误", "MallocWindowsCheck");
}

void* FMallocHeapCheck::allocTagged(std::uint32_t tag, std::size_t size, const char* file, std::int32_t line)
{
    Platform::CriticalSectionGuard guard(mLock);
    if (size > MAX_BLOCK)
        internalError();
    auto* header =
        static_cast<FMemDebug*>(mWrapped->allocTagged(tag, size + FMemDebug::OVERHEAD, file, line));
    if (!header)
        internalError();
    header->File = file;
    header->Line = line;
    header->AllocType = tag;
    header->Size = static_cast<std::uint32_t>(size);
    header->RefCount = 1;
    header->writeTags();
    std::memset(header->data(), FMemDebug::FILL_ALLOCATED, size);

    header->Next = mHead;
    header->PrevLink = &mHead;
    if (mHead)
    {
        if (mHead->PrevLink != &mHead)
            internalError();
        mHead->PrevLink = &header->Next;
    }
    mHead = header;
    return header->data();
}

void* FMallocHeapCheck::alloc(std::size_t size)
{
    return allocTagged(ALLOC_MALLOC, size, __FILE__, __LINE__);
}

void FMallocHeapCheck::freeTagged(std::uint32_t tag, void* block)
{
    if (!block)
        return;
    Platform::CriticalSectionGuard guard(mLock);
    FMemDebug* header = FMemDebug::fromData(block);
    header->checkData(tag);
    std::memset(header->data(), FMemDebug::FILL_FREED, header->Size);
    *header->PrevLink = header->Next;
    if (header->Next)
        header->Next->PrevLink = header->PrevLink;
    header->Size = 0;
    header->RefCount = 0;
    mWrapped->freeTagged(tag, header);
}

void FMallocHeapCheck::free(void* block)
{
    freeTagged(ALLOC_MALLOC, block);
}

void* FMallocHeapCheck::reallocChecked(std::uint32_t tag, void* block, std::size_t size, const char* file,
                                       std::int32_t line, bool ownKind)
{
    Platform::CriticalSectionGuard guard(mLock);
    if (!block)
        return allocTagged(tag, size, file, line);
    FMemDebug* header = FMemDebug::fromData(block);
    if (ownKind)
        tag = header->AllocType;
    if (size == 0)
    {
        freeTagged(tag, block);
        return nullptr;
    }
    header->checkData(tag);
    void* fresh = allocTagged(tag, size, file, line);
    std::memcpy(fresh, block, std::min<std::size_t>(size, header->Size));
    freeTagged(tag, block);
    return fresh;
}

void* FMallocHeapCheck::reallocTagged(std::uint32_t tag, void* block, std::size_t size, const char* file,
                                      std::int32_t line)
{
    return reallocChecked(tag, block, size, file, line, false);
}

void* FMallocHeapCheck::realloc(void* block, std::size_t size)
{
    return reallocChecked(ALLOC_MALLOC, block, size, __FILE__, __LINE__, true);
}

void FMallocHeapCheck::checkTagged(std::uint32_t tag, void* block)
{
    if (!block)
        return;
    Platform::CriticalSectionGuard guard(mLock);
    FMemDebug::fromData(block)->checkData(tag);
    mWrapped->checkTagged(tag, block);
}

void FMallocHeapCheck::check(void* block)
{
    checkTagged(ALLOC_MALLOC, block);
}

void FMallocHeapCheck::heapCheck()
{
    Platform::CriticalSectionGuard guard(mLock);
    for (const FMemDebug* header = mHead; header; header = header->Next)
        header->checkData(header->AllocType);
    // The C runtime's heap check of the original has no counterpart in glibc.
    mWrapped->heapCheck();
}

void FMallocHeapCheck::dumpChars(const char* path)
{
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    std::fputs("Index,Size,Text\n", file);
    int index = 0;
    for (const FMemDebug* header = mHead; header; header = header->Next)
    {
        if (header->AllocType != ALLOC_STRING)
            continue;
        std::fprintf(file, "%d,%d,", index++, static_cast<int>(header->Size));
        const char* text = reinterpret_cast<const char*>(header->data());
        const std::size_t length = strnlen(text, header->Size);
        std::fputc('"', file);
        std::fwrite(text, 1, length, file);
        std::fputs("\"\n", file);
    }
    std::fclose(file);
}

void FMallocHeapCheck::dumpWideChars(const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return;
    // A UTF-16LE file starts with its byte-order mark.
    const unsigned char bom[2] = {0xFF, 0xFE};
    std::fwrite(bom, 1, 2, file);
    writeUtf16(file, "ValidString,Index,Size,Text\n");
    int index = 0;
    for (const FMemDebug* header = mHead; header; header = header->Next)
    {
        if (header->AllocType != ALLOC_WSTRING)
            continue;
        const std::uint8_t* bytes = header->data();
        const std::size_t maxUnits = header->Size / 2;
        std::size_t units = 0;
        bool valid = true;
        for (; units < maxUnits; ++units)
        {
            const std::uint16_t unit = static_cast<std::uint16_t>(bytes[units * 2] | (bytes[units * 2 + 1] << 8));
            if (unit == 0x0000 || unit == 0xFFFF)
                break;
            if (unit == 0xFEFE || unit == 0xCDCD)
                valid = false;
        }
        char prefix[48];
        std::snprintf(prefix, sizeof(prefix), "%d,%d,%d,\"", valid ? 1 : 0, index++,
                      static_cast<int>(header->Size));
        writeUtf16(file, prefix);
        std::fwrite(bytes, 2, units, file);
        writeUtf16(file, "\"\n");
    }
    std::fclose(file);
}

void FMallocHeapCheck::dumpState(const char* path)
{
    struct Site
    {
        int count = 0;
        long long size = 0;
    };
    using LineMap = std::map<std::int32_t, Site, std::less<std::int32_t>, STLAllocator<std::pair<const std::int32_t, Site>>>;
    using FileMap = std::map<const char*, LineMap, std::less<const char*>,
                             STLAllocator<std::pair<const char* const, LineMap>>>;

    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    long long liveBlocks = 0;
    long long liveBytes = 0;
    {
        FileMap sites;
        for (const FMemDebug* header = mHead; header; header = header->Next)
        {
            Site& site = sites[header->File][header->Line];
            ++site.count;
            site.size += header->Size;
            ++liveBlocks;
            liveBytes += header->Size;
        }
        std::fputs("file,line,allocs,size\n", file);
        for (const auto& byFile : sites)
            for (const auto& byLine : byFile.second)
                std::fprintf(file, "\"%s\",%d,%d,%lld\n", byFile.first ? byFile.first : "", byLine.first,
                             byLine.second.count, byLine.second.size);
    }
    std::fprintf(file, "All DebugInfo Waste,%lld\n", liveBlocks * static_cast<long long>(FMemDebug::OVERHEAD));
    std::fprintf(file, "All Alloc Count,%lld\n", liveBlocks);
    std::fprintf(file, "All Alloc Size,%lld\n", liveBytes);
    std::fclose(file);
}

void FMallocHeapCheck::dumpAllocations()
{
    Platform::CriticalSectionGuard guard(mLock);
    dumpChars("log/MemoryDebugChar.csv");
    dumpWideChars("log/MemoryDebugWChar.csv");
    dumpState("log/MemoryDebugState.csv");
    mWrapped->dumpAllocations();
}

void FMallocHeapCheck::init()
{
    mWrapped->init();
}

void FMallocHeapCheck::exit()
{
    mWrapped->exit();
}
} // namespace Ogre
