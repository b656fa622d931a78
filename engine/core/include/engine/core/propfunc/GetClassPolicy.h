#pragma once

namespace Ogre
{
// The object address is the address of a C, on which the accessors are called.
template <class C>
struct GetClassPolicy
{
    using Class = C;
    static C* getObject(void* object) { return static_cast<C*>(object); }
};
} // namespace Ogre
