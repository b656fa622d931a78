#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServerDelegatePtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tessel
{
// Publish/subscribe by 32-bit event id. A (member function, target) pair is
// subscribed at most once per id. A delegate unsubscribed while its id is
// firing is switched off and removed when the outermost fire of that id ends;
// so is one whose target is found gone. One thread only; no locks.
class EventServer
{
public:
    EventServer();
    virtual ~EventServer();
    EventServer(const EventServer&) = delete;
    EventServer& operator=(const EventServer&) = delete;

    // Hands the holder's delegate to the server (kept, or destroyed as a duplicate).
    // A subscription of the same key whose target is gone gives way to the new one.
    virtual void subscribe(std::uint32_t eventId, EventServerDelegatePtr* holder);
    // Removes the subscription with the key of the holder's delegate when it is bound
    // to the same target; the holder's delegate is destroyed either way.
    virtual void unsubscribe(std::uint32_t eventId, EventServerDelegatePtr* holder);
    // Calls every active delegate of the id with args; order follows the table, not subscription.
    virtual void fire(std::uint32_t eventId, const EventData* args);

    // Entries of an id, switched-off ones included (for diagnostics and tests).
    std::size_t subscriberCount(std::uint32_t eventId) const;

private:
    // A delegate with what a fire needs of it side by side: its target's handle record
    // and its call (a call that does nothing once switched off), read without going
    // through the delegate.
    struct Entry
    {
        const ObjectHandle* record;
        EventServerDelegateBase::LiveCall call;
        void* self;
        EventServerDelegateBase* delegate;
    };

    // Entries in calling order, their keys (computed at subscription) alongside,
    // and an index by key. While the id fires, entries are only appended or switched
    // off, never moved, so a fire walks them in place without a copy; removal waits
    // until the outermost fire has ended.
    struct Table
    {
        std::vector<Entry> delegates;
        std::vector<DelegateKey> keys;
        std::unordered_map<DelegateKey, std::uint32_t, DelegateKeyHash> index;
        std::int32_t depth = 0;
        std::uint32_t switchedOff = 0;
    };

    Table* findTable(std::uint32_t eventId);
    static Entry entryOf(EventServerDelegateBase* delegate);
    static void switchOff(Table& table, std::size_t position);
    static void append(Table& table, EventServerDelegateBase* delegate, const DelegateKey& key);
    static void removeAt(Table& table, std::size_t position);
    static void removeSwitchedOff(Table& table);

    std::unordered_map<std::uint32_t, std::unique_ptr<Table>> m_tables;
    // The last table looked up: tables live as long as the server.
    std::uint32_t m_lastId = 0;
    Table* m_lastTable = nullptr;
};
} // namespace Tessel
