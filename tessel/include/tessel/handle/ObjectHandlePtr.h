#pragma once
#include "tessel/handle/ObjectHandle.h"

#include <cstdint>

namespace Tessel
{
// A holder of one reference on an ObjectHandle record. Copies share the
// record; two holders compare equal when their targets' addresses do.
class ObjectHandlePtr
{
public:
    ObjectHandlePtr() = default;
    // Takes a new reference on the record.
    explicit ObjectHandlePtr(ObjectHandle* record) : m_record(record)
    {
        if (m_record)
            m_record->addRef();
    }
    ObjectHandlePtr(const ObjectHandlePtr& o) : ObjectHandlePtr(o.m_record) {}
    ObjectHandlePtr(ObjectHandlePtr&& o) noexcept : m_record(o.m_record) { o.m_record = nullptr; }
    ~ObjectHandlePtr()
    {
        if (m_record)
            m_record->release();
    }

    ObjectHandlePtr& operator=(const ObjectHandlePtr& o)
    {
        reset(o.m_record);
        return *this;
    }
    ObjectHandlePtr& operator=(ObjectHandlePtr&& o) noexcept
    {
        if (this != &o)
        {
            if (m_record)
                m_record->release();
            m_record = o.m_record;
            o.m_record = nullptr;
        }
        return *this;
    }

    // Holds record instead of the current one; holding the same record already changes nothing.
    void reset(ObjectHandle* record = nullptr)
    {
        if (record == m_record)
            return;
        if (m_record)
            m_record->release();
        m_record = record;
        if (m_record)
            m_record->addRef();
    }

    ObjectHandle* record() const { return m_record; }
    void* object() const { return m_record ? m_record->object() : nullptr; }
    bool isAlive() const { return object() != nullptr; }

    bool operator==(const ObjectHandlePtr& o) const { return object() == o.object(); }
    bool operator!=(const ObjectHandlePtr& o) const { return !(*this == o); }

    // Target address plus id, in unsigned 32-bit arithmetic.
    std::uint32_t hash(std::uint32_t id) const
    {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(object())) + id;
    }

private:
    ObjectHandle* m_record = nullptr;
};
} // namespace Tessel
