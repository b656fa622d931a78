#pragma once

namespace Ogre
{
// Releases a shared object through its own (virtual) destructor and delete.
template <class T> struct ReleasePolicyDelete
{
    static void release(T* object) { delete object; }
};
} // namespace Ogre
