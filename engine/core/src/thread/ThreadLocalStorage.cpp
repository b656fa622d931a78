#include "engine/core/thread/ThreadLocalStorage.h"

#include "engine/core/thread/TLSAbstractSlot.h"
#include "engine/core/thread/Thread.h"

namespace Ogre
{
namespace
{
// The table of a thread the engine did not start; deleted when the thread ends.
struct ForeignTable
{
    ThreadLocalStorage* table = nullptr;
    ~ForeignTable() { delete table; }
};
thread_local ForeignTable t_foreign;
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
    if (!t_foreign.table)
        t_foreign.table = new ThreadLocalStorage;
    return *t_foreign.table;
}

ThreadLocalStorage* ThreadLocalStorage::currentIfAny()
{
    if (Thread* thread = Thread::current())
        return thread->getStorageIfAny();
    return t_foreign.table;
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
