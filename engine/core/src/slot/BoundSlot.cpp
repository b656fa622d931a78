#include "engine/core/slot/BoundSlot.h"

#include "engine/core/slot/MessageEvent.h"
#include "engine/core/slot/SlotFunctorBase.h"

namespace Ogre
{
BoundSlot::BoundSlot(std::uint32_t group, const SlotSubscriber& subscriber, MessageEvent* event)
    : mGroup(group), mSubscriber(new SlotSubscriber(subscriber)), mEvent(event)
{
}

BoundSlot::~BoundSlot()
{
    disconnect();
    delete mSubscriber;
}

void BoundSlot::deleteFunctor()
{
    if (mSubscriber && mSubscriber->functor)
    {
        delete mSubscriber->functor;
        mSubscriber->functor = nullptr;
    }
}

bool BoundSlot::connected() const
{
    return mSubscriber && mSubscriber->functor;
}

void BoundSlot::disconnect()
{
    MessageEvent* event = mEvent;
    if (!event)
    {
        deleteFunctor();
        return;
    }
    // Under the event's lock: a firing on another thread never meets a deleted functor.
    Platform::CriticalSectionGuard guard(event->mLock);
    deleteFunctor();
    mEvent = nullptr;
    event->unsubscribe(*this);
}
} // namespace Ogre
