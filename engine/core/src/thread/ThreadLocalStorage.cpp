#include "engine/core/thread/ThreadLocalStorage.h"

#include "engine/core/thread/TLSAbstractSlot.h"
#include "engine/core/thread/Thread.h"

namespace Ogre
{
namespace
{
// The table of a thread the engine did not start; deleted when the thread ends. The
// pointer and the flag are trivial so they stay readable after the reaper has run: a
// static object destroyed after the main thread's thread-locals must not reach the
// freed table.
thread_local ThreadLocalStorage* t_foreignTable = nullptr;
thread_local bool t_foreignTableGone = false;

struct ForeignTableReaper
{
    void arm() {}
    ~ForeignTableReaper()
    {
        ThreadLocalStorage* table = t_foreignTable;
        t_foreignTable = nullptr;
        t_foreignTableGone = true;
        delete table;
    }
};
thread_local ForeignTableReaper t_foreignReaper;
} // namespace

ThreadLocalStorage::~ThreadLocalStorage()
{
    for (auto& entry : mSlots)
        delete entry.second;
}

ThreadLocalStorage& ThreadLocalStorage::current()
{
    if (Thread* thread = Thread::current())
        return thread->getStorage();
    if (!t_foreignTable)
    {
        t_foreignTable = new ThreadLocalStorage;
        // Once the thread's table has gone, a late user gets a table that lasts until
        // the process ends.
        if (!t_foreignTableGone)
            t_foreignReaper.arm();
    }
    return *t_foreignTable;
}

ThreadLocalStorage* ThreadLocalStorage::currentIfAny()
{
    if (Thread* thread = Thread::current())
        return thread->getStorageIfAny();
    return t_foreignTable;
}

void ThreadLocalStorage::clear()
{
    if (Thread* thread = Thread::current())
        thread->clearStorage();
}

TLSAbstractSlot*& ThreadLocalStorage::get(const void* key)
{
    return mSlots[key];
}

TLSAbstractSlot* ThreadLocalStorage::find(const void* key) const
{
    const auto found = mSlots.find(key);
    return found == mSlots.end() ? nullptr : found->second;
}

bool ThreadLocalStorage::remove(const void* key)
{
    const auto found = mSlots.find(key);
    if (found == mSlots.end())
        return false;
    // Out of the table first: the value's destructor may use other slots.
    TLSAbstractSlot* slot = found->second;
    mSlots.erase(found);
    delete slot;
    return true;
}
} // namespace Ogre
