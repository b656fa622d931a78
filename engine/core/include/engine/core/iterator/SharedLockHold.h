#pragma once
#include "platform/thread/CriticalSection.h"

#include <atomic>
#include <cstdint>

namespace Ogre
{
// Keeps a container owner's critical section entered while any copy of the holder
// exists; the last copy to go leaves it. Critical sections belong to a thread, so the
// holder and its copies must be released on the thread that built the first one.
class SharedLockHold
{
public:
    explicit SharedLockHold(Platform::CriticalSection& section);
    SharedLockHold(const SharedLockHold& other);
    SharedLockHold& operator=(const SharedLockHold& other);
    ~SharedLockHold();

    // Gives up this holder's share; safe to call twice.
    void release();
    // How many holders share the hold (0 once released).
    std::int32_t getUseCount() const;

private:
    std::atomic<std::int32_t>* mUseCount = nullptr;
    Platform::CriticalSection* mSection = nullptr;
};
} // namespace Ogre
