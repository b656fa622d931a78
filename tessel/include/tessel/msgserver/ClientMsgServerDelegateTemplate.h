#pragma once
#include "tessel/event/DelegateBinding.h"
#include "tessel/msgserver/ClientMsgServerDelegateBase.h"

namespace Tessel
{
// Binds a member function of T (derived from ObjectHandleBase) to a message
// number; calls only while the target lives.
template <class T> class ClientMsgServerDelegateTemplate : public ClientMsgServerDelegateBase
{
public:
    using Method = std::int32_t (T::*)(std::uint32_t msgId, const void* data, std::int32_t len);

    ClientMsgServerDelegateTemplate(Method method, T* target) : m_binding(method, target)
    {
        bindTarget(m_binding.record());
    }

    std::int32_t invoke(std::uint32_t msgId, const void* data, std::int32_t len) override
    {
        T* target = m_binding.target();
        if (!target)
        {
            logDeadTarget();
            return 0;
        }
        return (target->*m_binding.method())(msgId, data, len);
    }

    DelegateKey getKey() const override { return m_binding.key(); }

private:
    DelegateBinding<T, Method> m_binding;
};
} // namespace Tessel
