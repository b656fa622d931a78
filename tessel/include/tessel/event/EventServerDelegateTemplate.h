#pragma once
#include "tessel/event/DelegateBinding.h"
#include "tessel/event/EventServerDelegateBase.h"

#include <cstdint>
#include <cstring>

namespace Tessel
{
// Binds a member function of T (derived from ObjectHandleBase) to an event id;
// calls only while the target lives.
template <class T> class EventServerDelegateTemplate : public EventServerDelegateBase
{
public:
    using Method = std::int32_t (T::*)(const EventData* args);

    EventServerDelegateTemplate(Method method, T* target) : m_binding(method, target)
    {
        bindTarget(m_binding.record());
        setLiveCall(&invokeLiveTarget, this);
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
        // A non-virtual member function is called straight from the fire, as the
        // Itanium ABI lays it out: code address and this-adjustment, the object first.
        if (method && target)
        {
            std::uintptr_t words[2];
            std::memcpy(words, &method, sizeof(words));
            if ((words[0] & 1) == 0)
                setLiveCall(reinterpret_cast<LiveCall>(words[0]), reinterpret_cast<char*>(target) + words[1]);
        }
#endif
    }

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
    static std::int32_t invokeLiveTarget(void* self, const EventData* args)
    {
        const DelegateBinding<T, Method>& binding = static_cast<EventServerDelegateTemplate*>(self)->m_binding;
        return (binding.boundTarget()->*binding.method())(args);
    }

    DelegateBinding<T, Method> m_binding;
};
} // namespace Tessel
