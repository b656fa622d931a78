#pragma once
#include "engine/core/iterator/ListIterator.h"
#include "engine/core/iterator/SharedLockHold.h"

namespace Ogre
{
// A list iterator that holds its container owner's critical section for as long as
// it, or a copy of it, exists.
template <class Container> class MutexListIterator : public ListIterator<Container>
{
public:
    // The container's ends are read with the lock already taken.
    MutexListIterator(Container& container, Platform::CriticalSection& ownerLock)
        : ListIterator<Container>((ownerLock.lock(), container)), mHold(ownerLock)
    {
        ownerLock.unlock();
    }

private:
    SharedLockHold mHold;
};
} // namespace Ogre
