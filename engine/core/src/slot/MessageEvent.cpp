#include "engine/core/slot/MessageEvent.h"

#include "engine/core/slot/DownloadMessage.h"
#include "engine/core/slot/SlotFunctorBase.h"

#include <vector>

namespace Ogre
{
MessageEvent::~MessageEvent()
{
    Platform::CriticalSectionGuard guard(mLock);
    for (auto& entry : mSlots)
    {
        BoundSlot* slot = entry.second.get();
        slot->mEvent = nullptr;
        slot->deleteFunctor();
    }
    mSlots.clear();
}

Connection MessageEvent::subscribe(const SlotSubscriber& subscriber)
{
    Connection connection(new BoundSlot(BoundSlot::LAST_GROUP, subscriber, this));
    Platform::CriticalSectionGuard guard(mLock);
    mSlots.emplace(BoundSlot::LAST_GROUP, connection);
    return connection;
}

void MessageEvent::unsubscribe(const BoundSlot& slot)
{
    Connection dropped; // released after the lock, in case it was the last reference
    Platform::CriticalSectionGuard guard(mLock);
    for (auto it = mSlots.begin(); it != mSlots.end(); ++it)
    {
        if (*it->second == slot)
        {
            dropped = it->second;
            mSlots.erase(it);
            return;
        }
    }
}

void MessageEvent::fire(DownloadMessage& message)
{
    Platform::CriticalSectionGuard guard(mLock);
    // A slot may disconnect itself or subscribe others while it runs: walk a copy.
    std::vector<Connection, STLAllocator<Connection>> slots;
    slots.reserve(mSlots.size());
    for (const auto& entry : mSlots)
        slots.push_back(entry.second);
    for (const Connection& connection : slots)
    {
        SlotSubscriber* subscriber = connection->getSubscriber();
        if (subscriber && subscriber->functor && (*subscriber->functor)(message))
            ++message.handled;
    }
}

std::size_t MessageEvent::getSubscriberCount() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mSlots.size();
}
} // namespace Ogre
