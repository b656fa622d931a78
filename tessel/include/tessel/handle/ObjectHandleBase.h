#pragma once
#include "tessel/handle/ObjectHandle.h"

#include <cstdint>

namespace Tessel
{
// Base of every callback target T. It owns one reference on a fresh record
// whose `object` is this base sub-object (one per target, so a stable
// identity); holders turn it into a T* when they call, long after
// construction. Destroying the target clears `object`, so callbacks that
// still hold the record see a dead target.
template <class T> class ObjectHandleBase
{
public:
    ObjectHandleBase() : m_handle(new ObjectHandle) { m_handle->setObject(this); }
    // A copy is another target: it gets its own record.
    ObjectHandleBase(const ObjectHandleBase&) : ObjectHandleBase() {}
    ObjectHandleBase& operator=(const ObjectHandleBase&) { return *this; }
    ~ObjectHandleBase()
    {
        m_handle->setObject(nullptr);
        m_handle->release();
    }

    ObjectHandle* getHandle() const { return m_handle; }
    T* get() { return m_handle->object() ? static_cast<T*>(this) : nullptr; }
    bool isAlive() const { return m_handle->object() != nullptr; }

    // The T a record names, or null once that target is gone. The record must
    // come from an ObjectHandleBase<T>.
    static T* fromRecord(const ObjectHandle* record)
    {
        void* object = record ? record->object() : nullptr;
        return object ? static_cast<T*>(static_cast<ObjectHandleBase*>(object)) : nullptr;
    }

    // For timer sinks: calls onTimer(arg) on a live target and says whether it did.
    static bool callIfAlive(const ObjectHandle* record, std::uint32_t arg)
    {
        T* target = fromRecord(record);
        if (!target)
            return false;
        target->onTimer(arg);
        return true;
    }

private:
    ObjectHandle* m_handle;
};
} // namespace Tessel
