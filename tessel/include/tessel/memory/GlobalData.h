#pragma once
#include "tessel/memory/SingleNameEntry.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tessel
{
class MemPool_M;
class MemoryTracker;

// The base library's process-wide services: the shared (thread-safe) pool, the
// object (single-thread) pool, the allocation tracker and the named-entry
// registry. Created on first use and destroyed at process exit; after that the
// getters return null.
class GlobalData
{
public:
    // The first call must complete before another thread makes one.
    static GlobalData* instance();
    static MemPool_M* getSharedPool();
    static MemPool_M* getObjectPool();
    static MemoryTracker* getMemoryTracker();

    // Enters {keys, name} and sets entry->index; false (logged) for keys already there.
    bool AddSingleName(int key1, int key2, int key3, SingleNameEntry* entry, const std::string& name);
    // Position of the first entry whose key1 matches, or -1.
    static int findSingleName(int key1);

    ~GlobalData();

private:
    GlobalData();
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;
    static void destroyInstance();

    std::unique_ptr<MemPool_M> m_sharedPool;
    std::unique_ptr<MemPool_M> m_objectPool;
    std::unique_ptr<MemoryTracker> m_memoryTracker;
    std::mutex m_namesLock;
    std::vector<SingleNameEntry> m_names;
};
} // namespace Tessel
