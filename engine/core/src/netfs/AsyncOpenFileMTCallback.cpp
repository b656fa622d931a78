#include "engine/core/netfs/AsyncOpenFileMTCallback.h"

#include "engine/core/netfs/NetFileListener.h"

namespace Ogre
{
AsyncOpenFileMTCallback::AsyncOpenFileMTCallback(NetFileListener* listener, void* userData)
    : mListener(listener)
    , mUserData(userData)
{
}

void AsyncOpenFileMTCallback::store(Kind kind, const TOgreName& name)
{
    std::lock_guard<std::mutex> guard(mLock);
    mKind = kind;
    mName = name;
}

void AsyncOpenFileMTCallback::onSuccess(const TOgreName& name, void*)
{
    store(SUCCEEDED, name);
}

void AsyncOpenFileMTCallback::onFailed(const TOgreName& name, void*)
{
    store(FAILED, name);
}

void AsyncOpenFileMTCallback::onCanceled(const TOgreName& name, void*)
{
    store(CANCELED, name);
}

bool AsyncOpenFileMTCallback::deliver()
{
    Kind kind;
    TOgreName name;
    {
        std::lock_guard<std::mutex> guard(mLock);
        kind = mKind;
        name = mName;
    }
    if (kind == NONE)
        return false;
    if (mListener)
    {
        if (kind == SUCCEEDED)
            mListener->onSuccess(name, mUserData);
        else if (kind == FAILED)
            mListener->onFailed(name, mUserData);
        else
            mListener->onCanceled(name, mUserData);
    }
    return true;
}
} // namespace Ogre
