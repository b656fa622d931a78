#pragma once
#include "engine/core/netfs/NetFileCallback.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace Ogre
{
class NetFilesListener;

// Collects the outcomes of a multi-file background open until the main thread
// delivers them.
class AsyncOpenFilesMTCallback : public NetFileCallback
{
public:
    AsyncOpenFilesMTCallback(void* userData, NetFilesListener* listener, std::size_t count);

    void onSuccess(const TOgreName& name, void* userData) override;
    void onFailed(const TOgreName& name, void* userData) override;
    void onCanceled(const TOgreName& name, void* userData) override;

    // On the main thread: reports the names collected so far (successes, failures,
    // cancellations) and tells whether every file has been reported.
    bool deliver();

private:
    void* mUserData;
    NetFilesListener* mListener;
    std::size_t mCount;
    std::size_t mDelivered = 0;
    std::mutex mSucceededLock;
    std::vector<TOgreName> mSucceeded;
    std::mutex mFailedLock;
    std::vector<TOgreName> mFailed;
    std::mutex mCanceledLock;
    std::vector<TOgreName> mCanceled;
};
} // namespace Ogre
