#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Ogre
{
// The header the heap check puts before every block it hands out. A block is laid out
// as this header, the header's own address (Ptr), padding, the pre-tag word, the data
// and the post-tag word directly after the data. The 32-bit engine packed this into 44
// bytes; with 64-bit pointers the header is larger and the padding keeps the data
// 16-byte aligned, so a block costs Size + OVERHEAD bytes of the wrapped allocator.
struct FMemDebug
{
    static constexpr std::uint32_t MEM_PreTag = 0xF0ED1CEE;
    static constexpr std::uint32_t MEM_PostTag = 0xDEADF00F;
    static constexpr std::uint8_t FILL_ALLOCATED = 0xFE;
    static constexpr std::uint8_t FILL_FREED = 0xCD;

    const char* File;
    std::int32_t Line;
    std::uint32_t AllocType;
    std::uint32_t Size;
    std::uint32_t RefCount;
    std::uint32_t* PreTag;
    FMemDebug* Next;
    FMemDebug** PrevLink;

    // Where the data starts, counted from the header.
    static constexpr std::size_t DATA_OFFSET = 64;
    // Header, Ptr, padding and pre-tag before the data, post-tag after it.
    static constexpr std::size_t OVERHEAD = DATA_OFFSET + sizeof(std::uint32_t);

    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this) + DATA_OFFSET; }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(this) + DATA_OFFSET; }
    // The header of a data address, read from the Ptr word two words before the data.
    static FMemDebug* fromData(void* data);

    // Fills Ptr and both tags for a block of Size bytes.
    void writeTags();
    std::uint32_t readPostTag() const;

    // Raises InternalErrorException (source "FMemDebug::checkData") at the first breach:
    // reference count, pre-tag, post-tag, missing link, wrong link, kind.
    void checkData(std::uint32_t checkType) const;
    // "File ...\r\nLine ...\r\nSize ...\r\nRefCount ...\r\n分配时：kind，当前：kind".
    std::string describe(std::uint32_t checkType) const;
};

static_assert(sizeof(FMemDebug) + sizeof(void*) + sizeof(std::uint32_t) * 2 == FMemDebug::DATA_OFFSET,
              "header, Ptr, padding and pre-tag fill the space before the data");
} // namespace Ogre
