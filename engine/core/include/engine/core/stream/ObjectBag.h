#pragma once
#include <cstdint>

namespace Ogre
{
class Linker;
class OgreObject;

// One object of an object-graph stream.
struct ObjectBag
{
    OgreObject* object = nullptr;
    // The object's load record; null for objects added while saving.
    Linker* linker = nullptr;
    // The object belongs to the chunk of shared objects.
    bool shared = false;
    // Chosen by whoever added the object; travels with it. Listeners write and read
    // their extra data only for objects whose flag is set.
    std::uint8_t include = 0;
};
} // namespace Ogre
