#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServerDelegatePtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Tessel
{
// Publish/subscribe by 32-bit event id. A (member function, target) pair is
// subscribed at most once per id. A delegate unsubscribed while its id is
// firing is switched off and removed when the outermost fire of that id ends.
// One thread only; no locks.
class EventServer
{
public:
    EventServer();
    virtual ~EventServer();
    EventServer(const EventServer&) = delete;
    EventServer& operator=(const EventServer&) = delete;

    // Hands the holder's delegate to the server (kept, or destroyed as a duplicate).
    virtual void subscribe(std::uint32_t eventId, EventServerDelegatePtr* holder);
    // Removes the subscription with the key of the holder's delegate, which is destroyed.
    virtual void unsubscribe(std::uint32_t eventId, EventServerDelegatePtr* holder);
    // Calls every active delegate of the id with args; order follows the table, not subscription.
    virtual void fire(std::uint32_t eventId, const EventData* args);

    // Entries of an id, switched-off ones included (for diagnostics and tests).
    std::size_t subscriberCount(std::uint32_t eventId) const;

private:
    struct Table
    {
        std::unordered_map<DelegateKey, EventServerDelegateBase*, DelegateKeyHash> delegates;
        std::int32_t depth = 0;
    };

    std::unordered_map<std::uint32_t, std::unique_ptr<Table>> m_tables;
    std::int32_t m_firingDepth = 0;
};
} // namespace Tessel
