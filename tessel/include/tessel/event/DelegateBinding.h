#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/handle/ObjectHandle.h"

namespace Tessel
{
// The bound half of a delegate: a member function of T, its target and a
// reference on the target's handle record. Built with a null method or
// target it holds a fresh record of its own whose target is null.
template <class T, class Method> class DelegateBinding
{
public:
    DelegateBinding(Method method, T* target) : m_method(method), m_target(target)
    {
        if (method && target)
        {
            m_handle = target->getHandle();
            m_handle->addRef();
        }
        else
        {
            m_handle = new ObjectHandle;
        }
    }
    ~DelegateBinding() { m_handle->release(); }
    DelegateBinding(const DelegateBinding&) = delete;
    DelegateBinding& operator=(const DelegateBinding&) = delete;

    // The target while it lives, else null.
    T* target() const { return m_handle->object() ? m_target : nullptr; }
    // The target as bound, for a caller that has seen it alive.
    T* boundTarget() const { return m_target; }
    Method method() const { return m_method; }
    const ObjectHandle* record() const { return m_handle; }
    DelegateKey key() const { return DelegateKey::make(m_method, m_handle->object()); }

private:
    Method m_method;
    T* m_target;
    ObjectHandle* m_handle;
};
} // namespace Tessel
