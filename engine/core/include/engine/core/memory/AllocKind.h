#pragma once
#include <cstdint>

namespace Ogre
{
// What kind of allocation a block is; the heap check keeps it in its block header.
enum AllocKind : std::uint32_t
{
    ALLOC_MALLOC = 0xBBAADDFF,
    ALLOC_NEW_T = 0xFFDDCCEE,
    ALLOC_NEW_ARRAY_T = 0xAAEEDDCC,
    ALLOC_CLASS_NEW = 0xCCBBAADD,
    ALLOC_CLASS_NEW_ARRAY = 0xEECCDDBB,
    ALLOC_STL = 0xCCDDEEFF,
    ALLOC_STRING = 0xCCDDEE11,
    ALLOC_WSTRING = 0xCCDDEE22,
};

// The report name of a tag; "未知类型" for any other value.
const char* allocTypeName(std::uint32_t tag);
} // namespace Ogre
