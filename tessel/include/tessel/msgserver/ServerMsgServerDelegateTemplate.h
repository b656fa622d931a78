#pragma once
#include "tessel/event/DelegateBinding.h"
#include "tessel/msgserver/ServerMsgServerDelegateBase.h"

namespace Tessel
{
// Binds a member function of T to a message number of a ServerMsgServer.
template <class T> class ServerMsgServerDelegateTemplate : public ServerMsgServerDelegateBase
{
public:
    using Method = std::int32_t (T::*)(std::uint32_t connection, std::uint32_t msgId, const void* data,
                                       std::int32_t len);

    ServerMsgServerDelegateTemplate(Method method, T* target) : m_binding(method, target)
    {
        bindTarget(m_binding.record());
    }

    std::int32_t invoke(std::uint32_t connection, std::uint32_t msgId, const void* data,
                        std::int32_t len) override
    {
        T* target = m_binding.target();
        if (!target)
        {
            logDeadTarget();
            return 0;
        }
        return (target->*m_binding.method())(connection, msgId, data, len);
    }

    DelegateKey getKey() const override { return m_binding.key(); }

private:
    DelegateBinding<T, Method> m_binding;
};
} // namespace Tessel
