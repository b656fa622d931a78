#pragma once
#include "engine/core/memory/STLAllocator.h"

#include <sstream>
#include <string>

namespace Ogre
{
namespace Ext
{
// The engine's own strings on the engine allocator. (OGRE 1.12's Ogre::String is the
// plain std::string; that one is used at OGRE's interfaces.)
using String =
    std::basic_string<char, std::char_traits<char>,
                      STLAllocator<char, CategorisedAllocPolicy<ENGINE_MEMCATEGORY_GENERAL>, ALLOC_STRING>>;
using StringStream = std::basic_stringstream<
    char, std::char_traits<char>,
    STLAllocator<char, CategorisedAllocPolicy<ENGINE_MEMCATEGORY_GENERAL>, ALLOC_STRING>>;
// Wide text is UTF-16.
using WString = std::basic_string<
    char16_t, std::char_traits<char16_t>,
    STLAllocator<char16_t, CategorisedAllocPolicy<ENGINE_MEMCATEGORY_GENERAL>, ALLOC_WSTRING>>;
} // namespace Ext
} // namespace Ogre
