#include "tessel/event/EventServer.h"

#include "tessel/event/DelegateHolder.h"
#include "tessel/log/LogMacros.h"

#include <cstdlib>
#include <new>

namespace Tessel
{
void EventServerDelegateBase::logDeadTarget()
{
    FCL_LOG_E("消息回掉对象已经无效\n");
}

EventServer::EventServer() = default;

EventServer::~EventServer()
{
    // The firing depth of the server is the sum of its ids' depths.
    std::int32_t firingDepth = 0;
    for (auto& entry : m_tables)
        firingDepth += entry.second->depth;
    if (firingDepth != 0)
    {
        FCL_LOG_E("EventServer destroyed inside its own fire (depth %d)", firingDepth);
        std::abort();
    }
    for (auto& entry : m_tables)
    {
        for (const Entry& e : entry.second->delegates)
            e.delegate->release();
    }
}

EventServer::Table* EventServer::findTable(std::uint32_t eventId)
{
    if (m_lastTable && m_lastId == eventId)
        return m_lastTable;
    auto it = m_tables.find(eventId);
    if (it == m_tables.end())
        return nullptr;
    m_lastId = eventId;
    m_lastTable = it->second.get();
    return m_lastTable;
}

namespace
{
std::int32_t skipCall(void*, const EventData*)
{
    return 0;
}
} // namespace

EventServer::Entry EventServer::entryOf(EventServerDelegateBase* delegate)
{
    return Entry{delegate->targetRecord(), delegate->liveCall(), delegate->liveSelf(), delegate};
}

void EventServer::switchOff(Table& table, std::size_t position)
{
    Entry& entry = table.delegates[position];
    if (!entry.delegate->isActive())
        return;
    entry.delegate->setActive(false);
    entry.call = &skipCall;
    ++table.switchedOff;
}

void EventServer::append(Table& table, EventServerDelegateBase* delegate, const DelegateKey& key)
{
    table.index[key] = static_cast<std::uint32_t>(table.delegates.size());
    table.delegates.push_back(entryOf(delegate));
    table.keys.push_back(key);
}

// Only while no fire of the id runs: then every entry is active and indexed.
void EventServer::removeAt(Table& table, std::size_t position)
{
    table.delegates[position].delegate->release();
    table.index.erase(table.keys[position]);
    const std::size_t last = table.delegates.size() - 1;
    if (position != last)
    {
        table.delegates[position] = table.delegates[last];
        table.keys[position] = table.keys[last];
        table.index[table.keys[position]] = static_cast<std::uint32_t>(position);
    }
    table.delegates.pop_back();
    table.keys.pop_back();
}

void EventServer::removeSwitchedOff(Table& table)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < table.delegates.size(); ++i)
    {
        if (table.delegates[i].delegate->isActive())
        {
            table.delegates[kept] = table.delegates[i];
            table.keys[kept] = table.keys[i];
            ++kept;
        }
        else
        {
            table.delegates[i].delegate->release();
        }
    }
    table.delegates.resize(kept);
    table.keys.resize(kept);
    table.switchedOff = 0;
    table.index.clear();
    for (std::size_t i = 0; i < kept; ++i)
        table.index.emplace(table.keys[i], static_cast<std::uint32_t>(i));
}

void EventServer::subscribe(std::uint32_t eventId, EventServerDelegatePtr* holder)
{
    EventServerDelegateBase* delegate = takeDelegate(holder);
    if (!delegate)
        return;
    Table* table = findTable(eventId);
    if (!table)
    {
        table = new (std::nothrow) Table;
        if (!table)
        {
            FCL_LOG_E("EventServer::subscribe [%u] no memory for the table\n", eventId);
            delegate->release();
            return;
        }
        m_tables[eventId].reset(table);
    }
    const DelegateKey key = delegate->getKey();
    auto it = table->index.find(key);
    if (it == table->index.end())
    {
        append(*table, delegate, key);
        return;
    }
    Entry& existing = table->delegates[it->second];
    if (!existing.delegate->isTargetAlive())
    {
        // The key's target is gone and a new object lives at its address: the stale
        // entry makes way.
        if (table->depth == 0)
        {
            existing.delegate->release();
            existing = entryOf(delegate);
            return;
        }
        switchOff(*table, it->second);
        append(*table, delegate, key);
        return;
    }
    FCL_LOG_E("EventServer::subscribe [%u]\n", eventId);
    delegate->release();
}

void EventServer::unsubscribe(std::uint32_t eventId, EventServerDelegatePtr* holder)
{
    EventServerDelegateBase* delegate = takeDelegate(holder);
    if (!delegate)
        return;
    if (Table* table = findTable(eventId))
    {
        auto it = table->index.find(delegate->getKey());
        if (it != table->index.end() && table->delegates[it->second].delegate->hasSameTarget(*delegate))
        {
            if (table->depth == 0)
                removeAt(*table, it->second);
            else
                switchOff(*table, it->second);
        }
    }
    delegate->release();
}

void EventServer::fire(std::uint32_t eventId, const EventData* args)
{
    Table* table = m_lastTable && m_lastId == eventId ? m_lastTable : findTable(eventId);
    if (!table)
        return;
    ++table->depth;

    // Delegates subscribed by the handlers land past n and wait for the next fire.
    const std::size_t n = table->delegates.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Read afresh each time: a handler's subscription may move the entries.
        const Entry& entry = table->delegates[i];
        if (__builtin_expect(entry.record->object() != nullptr, 1))
        {
            const EventServerDelegateBase::LiveCall call = entry.call;
            call(entry.self, args);
            continue;
        }
        if (entry.delegate->isActive())
        {
            entry.delegate->invoke(args); // logs the dead target
            switchOff(*table, i);
        }
    }

    if (--table->depth == 0 && table->switchedOff != 0)
        removeSwitchedOff(*table);
}

std::size_t EventServer::subscriberCount(std::uint32_t eventId) const
{
    auto it = m_tables.find(eventId);
    return it == m_tables.end() ? 0 : it->second->delegates.size();
}
} // namespace Tessel
