#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/slot/SlotSubscriber.h"

#include <cstdint>

namespace Ogre
{
class MessageEvent;

// One subscription of a functor to a message event. It lives as long as a connection
// refers to it; its destructor disconnects it.
class BoundSlot : public Ext::GeneralAllocatedObject
{
public:
    // Every subscription takes the last group, so slots run in subscription order.
    static constexpr std::uint32_t LAST_GROUP = 0xFFFFFFFFu;

    BoundSlot(std::uint32_t group, const SlotSubscriber& subscriber, MessageEvent* event);
    ~BoundSlot();
    BoundSlot(const BoundSlot&) = delete;
    BoundSlot& operator=(const BoundSlot&) = delete;

    // Deletes the functor and leaves the event; a second call does nothing.
    void disconnect();
    bool connected() const;

    std::uint32_t getGroup() const { return mGroup; }
    SlotSubscriber* getSubscriber() const { return mSubscriber; }
    MessageEvent* getEvent() const { return mEvent; }

    // Equal when they share the subscriber holder.
    bool operator==(const BoundSlot& other) const { return mSubscriber == other.mSubscriber; }
    bool operator!=(const BoundSlot& other) const { return mSubscriber != other.mSubscriber; }

private:
    friend class MessageEvent;
    void deleteFunctor();

    std::uint32_t mGroup;
    SlotSubscriber* mSubscriber;
    MessageEvent* mEvent;
};
} // namespace Ogre
