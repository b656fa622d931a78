#include "tessel/event/EventServer.h"

#include "tessel/event/DelegateHolder.h"
#include "tessel/log/LogMacros.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace Tessel
{
namespace
{
const std::size_t InlineSnapshot = 16;
} // namespace

void EventServerDelegateBase::logDeadTarget()
{
    FCL_LOG_E("消息回掉对象已经无效\n");
}

EventServer::EventServer() = default;

EventServer::~EventServer()
{
    if (m_firingDepth != 0)
    {
        FCL_LOG_E("EventServer destroyed inside its own fire (depth %d)", m_firingDepth);
        std::abort();
    }
    for (auto& entry : m_tables)
    {
        for (auto& item : entry.second->delegates)
            item.second->release();
    }
}

void EventServer::subscribe(std::uint32_t eventId, EventServerDelegatePtr* holder)
{
    EventServerDelegateBase* delegate = takeDelegate(holder);
    if (!delegate)
        return;
    std::unique_ptr<Table>& table = m_tables[eventId];
    if (!table)
    {
        table.reset(new (std::nothrow) Table);
        if (!table)
        {
            m_tables.erase(eventId);
            FCL_LOG_E("EventServer::subscribe [%u] no memory for the table\n", eventId);
            delegate->release();
            return;
        }
    }
    if (table->delegates.emplace(delegate->getKey(), delegate).second)
        return;
    FCL_LOG_E("EventServer::subscribe [%u]\n", eventId);
    delegate->release();
}

void EventServer::unsubscribe(std::uint32_t eventId, EventServerDelegatePtr* holder)
{
    EventServerDelegateBase* delegate = takeDelegate(holder);
    if (!delegate)
        return;
    auto tableIt = m_tables.find(eventId);
    if (tableIt != m_tables.end())
    {
        Table& table = *tableIt->second;
        auto it = table.delegates.find(delegate->getKey());
        if (it != table.delegates.end())
        {
            if (table.depth == 0)
            {
                it->second->release();
                table.delegates.erase(it);
            }
            else
            {
                it->second->setActive(false);
            }
        }
    }
    delegate->release();
}

void EventServer::fire(std::uint32_t eventId, const EventData* args)
{
    auto tableIt = m_tables.find(eventId);
    if (tableIt == m_tables.end())
        return;
    ++m_firingDepth;
    Table& table = *tableIt->second;
    ++table.depth;

    // Switched-off entries stay in the table until the outermost fire ends, so
    // the snapshot's pointers remain valid throughout.
    EventServerDelegateBase* inlineSnapshot[InlineSnapshot];
    std::vector<EventServerDelegateBase*> heapSnapshot;
    EventServerDelegateBase** snapshot = inlineSnapshot;
    const std::size_t count = table.delegates.size();
    if (count > InlineSnapshot)
    {
        heapSnapshot.resize(count);
        snapshot = heapSnapshot.data();
    }
    std::size_t n = 0;
    for (auto& item : table.delegates)
        snapshot[n++] = item.second;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (snapshot[i]->isActive())
            snapshot[i]->invoke(args);
    }

    --m_firingDepth;
    if (--table.depth == 0)
    {
        for (auto it = table.delegates.begin(); it != table.delegates.end();)
        {
            if (!it->second->isActive())
            {
                it->second->release();
                it = table.delegates.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
}

std::size_t EventServer::subscriberCount(std::uint32_t eventId) const
{
    auto it = m_tables.find(eventId);
    return it == m_tables.end() ? 0 : it->second->delegates.size();
}
} // namespace Tessel
