#pragma once
#include <atomic>
#include <cstdint>

namespace Tessel
{
// The shared record between a callback target and the callbacks bound to it.
// `object` names the target (null once it is destroyed); the record lives
// until its last holder releases it.
class ObjectHandle
{
public:
    ObjectHandle() = default;
    ObjectHandle(const ObjectHandle&) = delete;
    ObjectHandle& operator=(const ObjectHandle&) = delete;

    void addRef() { m_refCount.fetch_add(1, std::memory_order_relaxed); }
    void release()
    {
        if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    void* object() const { return m_object; }
    void setObject(void* object) { m_object = object; }
    std::int32_t refCount() const { return m_refCount.load(std::memory_order_relaxed); }

private:
    ~ObjectHandle() = default;

    // Written by the target's constructor and destructor only, on the thread
    // that also runs its callbacks.
    void* m_object = nullptr;
    std::atomic<std::int32_t> m_refCount{1};
};
} // namespace Tessel
