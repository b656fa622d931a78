#pragma once
#include "tessel/event/DelegateBinding.h"
#include "tessel/event/EventServerDelegateBase.h"

namespace Tessel
{
// Binds a member function of T (derived from ObjectHandleBase) to an event id;
// calls only while the target lives.
template <class T> class EventServerDelegateTemplate : public EventServerDelegateBase
{
public:
    using Method = std::int32_t (T::*)(const EventData* args);

    EventServerDelegateTemplate(Method method, T* target) : m_binding(method, target) {}

    std::int32_t invoke(const EventData* args) override
    {
        T* target = m_binding.target();
        if (!target)
        {
            logDeadTarget();
            return 0;
        }
        return (target->*m_binding.method())(args);
    }

    DelegateKey getKey() const override { return m_binding.key(); }

private:
    DelegateBinding<T, Method> m_binding;
};
} // namespace Tessel
