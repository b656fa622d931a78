#pragma once
#include "engine/core/iterator/MapIterator.h"
#include "engine/core/iterator/SharedLockHold.h"

namespace Ogre
{
// A map iterator that holds its container owner's critical section for as long as
// it, or a copy of it, exists.
template <class Container> class MutexMapIterator : public Ext::MapIterator<Container>
{
public:
    // The container's ends are read with the lock already taken.
    MutexMapIterator(Container& container, Platform::CriticalSection& ownerLock)
        : Ext::MapIterator<Container>((ownerLock.lock(), container)), mHold(ownerLock)
    {
        ownerLock.unlock();
    }

private:
    SharedLockHold mHold;
};
} // namespace Ogre
