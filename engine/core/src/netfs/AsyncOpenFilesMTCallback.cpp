#include "engine/core/netfs/AsyncOpenFilesMTCallback.h"

#include "engine/core/netfs/NetFilesListener.h"

namespace Ogre
{
namespace
{
std::vector<TOgreName> takeAll(std::mutex& lock, std::vector<TOgreName>& names)
{
    std::lock_guard<std::mutex> guard(lock);
    std::vector<TOgreName> taken;
    taken.swap(names);
    return taken;
}
} // namespace

AsyncOpenFilesMTCallback::AsyncOpenFilesMTCallback(void* userData, NetFilesListener* listener, std::size_t count)
    : mUserData(userData)
    , mListener(listener)
    , mCount(count)
{
}

void AsyncOpenFilesMTCallback::onSuccess(const TOgreName& name, void*)
{
    std::lock_guard<std::mutex> guard(mSucceededLock);
    mSucceeded.push_back(name);
}

void AsyncOpenFilesMTCallback::onFailed(const TOgreName& name, void*)
{
    std::lock_guard<std::mutex> guard(mFailedLock);
    mFailed.push_back(name);
}

void AsyncOpenFilesMTCallback::onCanceled(const TOgreName& name, void*)
{
    std::lock_guard<std::mutex> guard(mCanceledLock);
    mCanceled.push_back(name);
}

bool AsyncOpenFilesMTCallback::deliver()
{
    const std::vector<TOgreName> reports[] = {takeAll(mSucceededLock, mSucceeded), takeAll(mFailedLock, mFailed),
                                              takeAll(mCanceledLock, mCanceled)};
    for (const std::vector<TOgreName>& names : reports)
        for (const TOgreName& name : names)
        {
            if (mListener)
                mListener->onFileDone(name, mDelivered, mCount, mUserData);
            ++mDelivered;
        }
    return mDelivered >= mCount;
}
} // namespace Ogre
