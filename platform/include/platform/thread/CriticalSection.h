#pragma once
#include <mutex>

namespace Platform
{
// A re-entrant lock: the owning thread may take it again, as loggers that log
// from inside a write may do.
class CriticalSection
{
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool tryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

using CriticalSectionGuard = std::lock_guard<CriticalSection>;
} // namespace Platform
