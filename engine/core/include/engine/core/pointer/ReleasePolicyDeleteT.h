#pragma once
#include "engine/core/memory/EngineMemory.h"

namespace Ogre
{
// Releases an object that was placed in engine memory: runs its destructor, then gives
// the memory back to the engine allocator.
template <class T> struct ReleasePolicyDeleteT
{
    static void release(T* object)
    {
        if (!object)
            return;
        object->~T();
        engineFree(object);
    }
};
} // namespace Ogre
