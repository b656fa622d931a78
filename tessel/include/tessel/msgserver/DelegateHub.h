#pragma once
#include "tessel/event/DelegateHolder.h"
#include "tessel/event/DelegateKey.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tessel
{
// The level-5 line of a refused duplicate subscription.
void logDuplicateSubscription(std::uint32_t msgId);

// The tables of a message server: message number -> (key -> delegate). Fires
// call a snapshot that holds a reference on every delegate, so handlers may
// unsubscribe anything, themselves included. Delegates whose target is gone
// are dropped when a fire finds them.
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
    // subscribed is refused (logged) and the new delegate released, unless the
    // entered delegate's target is gone: then the new one takes its place.
    void subscribe(std::uint32_t msgId, DelegateHolder<Delegate>* holder)
    {
        Delegate* delegate = takeDelegate(holder);
        if (!delegate)
            return;
        Table& table = m_tables[msgId];
        auto entered = table.emplace(delegate->getKey(), delegate);
        if (entered.second)
            return;
        if (!entered.first->second->isTargetAlive())
        {
            entered.first->second->release();
            entered.first->second = delegate;
            return;
        }
        delegate->release();
        logDuplicateSubscription(msgId);
    }

    // Removes the entry with the key of the holder's delegate when it is bound to the
    // same target; the holder's delegate is released either way.
    void unsubscribe(std::uint32_t msgId, DelegateHolder<Delegate>* holder)
    {
        Delegate* delegate = takeDelegate(holder);
        if (!delegate)
            return;
        auto tableIt = m_tables.find(msgId);
        if (tableIt != m_tables.end())
        {
            auto it = tableIt->second.find(delegate->getKey());
            if (it != tableIt->second.end() && it->second->hasSameTarget(*delegate))
            {
                it->second->release();
                tableIt->second.erase(it);
            }
        }
        delegate->release();
    }

    // Calls every delegate of the number; one found with its target gone is called
    // (it logs) and then removed.
    template <class Call> void fire(std::uint32_t msgId, Call call)
    {
        auto tableIt = m_tables.find(msgId);
        if (tableIt == m_tables.end())
            return;
        std::vector<std::pair<DelegateKey, Delegate*>> snapshot;
        snapshot.reserve(tableIt->second.size());
        for (auto& item : tableIt->second)
        {
            item.second->addRef();
            snapshot.emplace_back(item.first, item.second);
        }
        for (auto& item : snapshot)
        {
            const bool alive = item.second->isTargetAlive();
            call(item.second);
            if (!alive)
                removeEntry(msgId, item.first, item.second);
        }
        for (auto& item : snapshot)
            item.second->release();
    }

    std::size_t subscriberCount(std::uint32_t msgId) const
    {
        auto it = m_tables.find(msgId);
        return it == m_tables.end() ? 0 : it->second.size();
    }

private:
    // Removes the entry of key when it still holds delegate.
    void removeEntry(std::uint32_t msgId, const DelegateKey& key, Delegate* delegate)
    {
        auto tableIt = m_tables.find(msgId);
        if (tableIt == m_tables.end())
            return;
        auto it = tableIt->second.find(key);
        if (it == tableIt->second.end() || it->second != delegate)
            return;
        delegate->release();
        tableIt->second.erase(it);
    }

    using Table = std::unordered_map<DelegateKey, Delegate*, DelegateKeyHash>;
    std::unordered_map<std::uint32_t, Table> m_tables;
};
} // namespace Tessel
