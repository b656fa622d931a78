#pragma once
#include <cstdint>
#include <string>

namespace Ogre
{
// The index of one element of a property path, and the element reference that removes
// a container element.
struct PropertyIndex
{
    enum Kind : std::uint32_t
    {
        NONE = 0,
        NUMBER = 1, // by position
        KEY = 2,    // by key text
    };

    std::uint32_t kind = NONE;
    std::int32_t number = 0;
    std::string key;
};
} // namespace Ogre
