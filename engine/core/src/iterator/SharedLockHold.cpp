#include "engine/core/iterator/SharedLockHold.h"

#include "engine/core/memory/EngineMemory.h"

#include <new>

namespace Ogre
{
SharedLockHold::SharedLockHold(Platform::CriticalSection& section)
{
    void* block = engineMalloc(sizeof(std::atomic<std::int32_t>));
    if (!block)
        throw std::bad_alloc();
    section.lock();
    mUseCount = new (block) std::atomic<std::int32_t>(1);
    mSection = &section;
}

SharedLockHold::SharedLockHold(const SharedLockHold& other)
    : mUseCount(other.mUseCount), mSection(other.mSection)
{
    if (mUseCount)
        mUseCount->fetch_add(1, std::memory_order_relaxed);
}

SharedLockHold& SharedLockHold::operator=(const SharedLockHold& other)
{
    if (this != &other && mUseCount != other.mUseCount)
    {
        if (other.mUseCount)
            other.mUseCount->fetch_add(1, std::memory_order_relaxed);
        release();
        mUseCount = other.mUseCount;
        mSection = other.mSection;
    }
    return *this;
}

SharedLockHold::~SharedLockHold()
{
    release();
}

void SharedLockHold::release()
{
    if (mUseCount && mUseCount->fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        mSection->unlock();
        engineFree(mUseCount);
    }
    mUseCount = nullptr;
    mSection = nullptr;
}

std::int32_t SharedLockHold::getUseCount() const
{
    return mUseCount ? mUseCount->load(std::memory_order_relaxed) : 0;
}
} // namespace Ogre
