#pragma once
#include "tessel/event/DelegateHolder.h"
#include "tessel/event/DelegateKey.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tessel
{
// The level-5 line of a refused duplicate subscription.
void logDuplicateSubscription(std::uint32_t msgId);

// The tables of a message server: message number -> (key -> delegate). Fires
// call a snapshot that holds a reference on every delegate, so handlers may
// unsubscribe anything, themselves included.
template <class Delegate> class DelegateHub
{
public:
    DelegateHub() = default;
    DelegateHub(const DelegateHub&) = delete;
    DelegateHub& operator=(const DelegateHub&) = delete;
    ~DelegateHub()
    {
        for (auto& entry : m_tables)
        {
            for (auto& item : entry.second)
                item.second->release();
        }
    }

    // Takes the holder's delegate with the caller's reference; a key already
    // subscribed is refused (logged) and the new delegate released.
    void subscribe(std::uint32_t msgId, DelegateHolder<Delegate>* holder)
    {
        Delegate* delegate = takeDelegate(holder);
        if (!delegate)
            return;
        Table& table = m_tables[msgId];
        if (table.emplace(delegate->getKey(), delegate).second)
            return;
        delegate->release();
        logDuplicateSubscription(msgId);
    }

    // Removes the entry with the key of the holder's delegate, which is then released.
    void unsubscribe(std::uint32_t msgId, DelegateHolder<Delegate>* holder)
    {
        Delegate* delegate = takeDelegate(holder);
        if (!delegate)
            return;
        auto tableIt = m_tables.find(msgId);
        if (tableIt != m_tables.end())
        {
            auto it = tableIt->second.find(delegate->getKey());
            if (it != tableIt->second.end())
            {
                it->second->release();
                tableIt->second.erase(it);
            }
        }
        delegate->release();
    }

    template <class Call> void fire(std::uint32_t msgId, Call call)
    {
        auto tableIt = m_tables.find(msgId);
        if (tableIt == m_tables.end())
            return;
        std::vector<Delegate*> snapshot;
        snapshot.reserve(tableIt->second.size());
        for (auto& item : tableIt->second)
        {
            item.second->addRef();
            snapshot.push_back(item.second);
        }
        for (Delegate* delegate : snapshot)
            call(delegate);
        for (Delegate* delegate : snapshot)
            delegate->release();
    }

    std::size_t subscriberCount(std::uint32_t msgId) const
    {
        auto it = m_tables.find(msgId);
        return it == m_tables.end() ? 0 : it->second.size();
    }

private:
    using Table = std::unordered_map<DelegateKey, Delegate*, DelegateKeyHash>;
    std::unordered_map<std::uint32_t, Table> m_tables;
};
} // namespace Tessel
