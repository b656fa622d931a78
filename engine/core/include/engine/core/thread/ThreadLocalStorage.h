#pragma once
#include <cstddef>
#include <map>

namespace Ogre
{
class TLSAbstractSlot;

// A thread's table of thread-local slots, keyed by the address of their ThreadLocal
// holder; it owns the slots and deletes them when it goes. An engine thread keeps its
// table on its Thread object. Every other thread (the main thread among them) gets a
// table of its own, destroyed when that thread ends, so no two threads ever share one.
class ThreadLocalStorage
{
public:
    ThreadLocalStorage() = default;
    ThreadLocalStorage(const ThreadLocalStorage&) = delete;
    ThreadLocalStorage& operator=(const ThreadLocalStorage&) = delete;
    ~ThreadLocalStorage();

    // The calling thread's table, created on first use.
    static ThreadLocalStorage& current();
    // The calling thread's table when it has one; null once a thread's own table has
    // been deleted at its end, so late destructors leave it alone.
    static ThreadLocalStorage* currentIfAny();
    // Deletes the current engine thread's table and every slot in it (engine threads only).
    static void clear();

    // The slot entry of a key, inserted empty when absent.
    TLSAbstractSlot*& get(const void* key);
    // The slot of a key, null when absent.
    TLSAbstractSlot* find(const void* key) const;
    // Deletes the slot of a key and forgets the key; false when absent.
    bool remove(const void* key);
    std::size_t size() const { return mSlots.size(); }

private:
    std::map<const void*, TLSAbstractSlot*> mSlots;
};
} // namespace Ogre
