#pragma once
#include "engine/core/thread/TLSSlot.h"
#include "engine/core/thread/ThreadLocalStorage.h"

namespace Ogre
{
// Gives each thread its own T. The holder has no data: its address is the key of
// every thread's slot. Destroying it removes only the destroying thread's slot; other
// threads' slots stay until their tables go, so it must outlive its users.
template <class T> class ThreadLocal
{
public:
    ThreadLocal() = default;
    ThreadLocal(const ThreadLocal&) = delete;
    ThreadLocal& operator=(const ThreadLocal&) = delete;
    ~ThreadLocal()
    {
        if (ThreadLocalStorage* table = ThreadLocalStorage::currentIfAny())
            table->remove(this);
    }

    // The calling thread's value, value-initialised on first use.
    T& get()
    {
        TLSAbstractSlot*& slot = ThreadLocalStorage::current().get(this);
        if (!slot)
            slot = new TLSSlot<T>;
        return static_cast<TLSSlot<T>*>(slot)->value;
    }
};
} // namespace Ogre
