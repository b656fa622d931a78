#pragma once
#include "engine/core/netfs/NetFileCallback.h"

#include <mutex>

namespace Ogre
{
class NetFileListener;

// Keeps the outcome of one background open until the main thread delivers it.
class AsyncOpenFileMTCallback : public NetFileCallback
{
public:
    AsyncOpenFileMTCallback(NetFileListener* listener, void* userData);

    void onSuccess(const TOgreName& name, void* userData) override;
    void onFailed(const TOgreName& name, void* userData) override;
    void onCanceled(const TOgreName& name, void* userData) override;

    // On the main thread: calls the listener once the outcome is known and then
    // reports itself finished; before that it calls nothing.
    bool deliver();

private:
    enum Kind
    {
        NONE = 0,
        SUCCEEDED = 1,
        FAILED = 2,
        CANCELED = 3,
    };
    void store(Kind kind, const TOgreName& name);

    NetFileListener* mListener;
    void* mUserData;
    std::mutex mLock;
    Kind mKind = NONE;
    TOgreName mName;
};
} // namespace Ogre
