#include "tessel/memory/GlobalData.h"

#include "tessel/log/LogMacros.h"
#include "tessel/memory/MemPool_M.h"
#include "tessel/memory/MemoryTracker.h"

#include <cstdlib>

namespace Tessel
{
namespace
{
GlobalData* s_instance = nullptr;
bool s_destroyed = false;
} // namespace

GlobalData* GlobalData::instance()
{
    if (!s_instance && !s_destroyed)
    {
        // The log source outlives us only if it exists before we do.
        FclLogSource::instance();
        s_instance = new GlobalData;
        std::atexit(&GlobalData::destroyInstance);
    }
    return s_instance;
}

void GlobalData::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
    s_destroyed = true;
}

GlobalData::GlobalData()
    : m_sharedPool(new MemPool_M(MemPool_M::ThreadSafe)), m_objectPool(new MemPool_M(MemPool_M::Plain)),
      m_memoryTracker(new MemoryTracker)
{
    if (!m_sharedPool->Init())
        FCL_LOG_E("GlobalData: shared pool Init failed");
    if (!m_objectPool->Init())
        FCL_LOG_E("GlobalData: object pool Init failed");
}

GlobalData::~GlobalData()
{
    m_sharedPool.reset();
    m_objectPool.reset();
    m_memoryTracker.reset();
    m_names.clear();
}

MemPool_M* GlobalData::getSharedPool()
{
    GlobalData* data = instance();
    return data ? data->m_sharedPool.get() : nullptr;
}

MemPool_M* GlobalData::getObjectPool()
{
    GlobalData* data = instance();
    return data ? data->m_objectPool.get() : nullptr;
}

MemoryTracker* GlobalData::getMemoryTracker()
{
    GlobalData* data = instance();
    return data ? data->m_memoryTracker.get() : nullptr;
}

bool GlobalData::AddSingleName(int key1, int key2, int key3, SingleNameEntry* entry, const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_namesLock);
    for (const SingleNameEntry& existing : m_names)
    {
        if (existing.key1 == key1 && existing.key2 == key2 && existing.key3 == key3)
        {
            FCL_LOG_E("AddSingleName find exist class name (%d, %d, %d) %s", key1, key2, key3, name.c_str());
            return false;
        }
    }
    SingleNameEntry copy;
    copy.index = static_cast<int>(m_names.size());
    copy.key1 = key1;
    copy.key2 = key2;
    copy.key3 = key3;
    copy.name = name;
    m_names.push_back(copy);
    if (entry)
        entry->index = copy.index;
    return true;
}

int GlobalData::findSingleName(int key1)
{
    GlobalData* data = instance();
    if (!data)
        return -1;
    std::lock_guard<std::mutex> guard(data->m_namesLock);
    for (const SingleNameEntry& entry : data->m_names)
    {
        if (entry.key1 == key1)
            return entry.index;
    }
    return -1;
}
} // namespace Tessel
