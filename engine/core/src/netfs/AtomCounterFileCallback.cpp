#include "engine/core/netfs/AtomCounterFileCallback.h"

namespace Ogre
{
AtomCounterFileCallback::AtomCounterFileCallback(const Counter& counter) : mCounter(counter) {}

AtomCounterFileCallback::~AtomCounterFileCallback() = default;

void AtomCounterFileCallback::countDown()
{
    if (mCounter->fetch_sub(1) - 1 <= 0)
        delete this;
}

void AtomCounterFileCallback::onSuccess(const TOgreName&, void*)
{
    countDown();
}

void AtomCounterFileCallback::onFailed(const TOgreName&, void*)
{
    countDown();
}

void AtomCounterFileCallback::onCanceled(const TOgreName&, void*)
{
    countDown();
}
} // namespace Ogre
