#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/slot/Connection.h"
#include "platform/thread/CriticalSection.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Ogre
{
class DownloadMessage;
class SlotFunctorBase;

// The event of one message kind: its subscriptions ordered by group, each group in
// subscription order. Processors on different threads subscribe, disconnect and fire
// the same event, so every change and every firing holds the event's lock; a slot may
// subscribe or disconnect from inside its own call.
class MessageEvent : public Ext::GeneralAllocatedObject
{
public:
    MessageEvent() = default;
    // Disconnects every subscriber (their connections stay valid and empty-handed).
    ~MessageEvent();
    MessageEvent(const MessageEvent&) = delete;
    MessageEvent& operator=(const MessageEvent&) = delete;

    // The event takes the functor held by the subscriber.
    Connection subscribe(const SlotSubscriber& subscriber);
    // Removes the first subscription equal to the slot; nothing when there is none.
    void unsubscribe(const BoundSlot& slot);
    // Calls every subscriber in order; each true adds one to the message's handled
    // count. All are called, whatever earlier ones answered.
    void fire(DownloadMessage& message);

    std::size_t getSubscriberCount() const;

private:
    friend class BoundSlot;
    using SlotMap = std::multimap<std::uint32_t, Connection, std::less<std::uint32_t>,
                                  STLAllocator<std::pair<const std::uint32_t, Connection>>>;

    SlotMap mSlots;
    mutable Platform::CriticalSection mLock;
};
} // namespace Ogre
