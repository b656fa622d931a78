#pragma once
#include "engine/core/netfs/NetFileCallback.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Ogre
{
// Counts the files of one request down: each report decrements the shared counter,
// and the callback deletes itself when the counter reaches 0 or below. Made with new.
class AtomCounterFileCallback : public NetFileCallback
{
public:
    using Counter = std::shared_ptr<std::atomic<std::int32_t>>;

    explicit AtomCounterFileCallback(const Counter& counter);

    void onSuccess(const TOgreName& name, void* userData) override;
    void onFailed(const TOgreName& name, void* userData) override;
    void onCanceled(const TOgreName& name, void* userData) override;

    // One count down, as a report does.
    void countDown();

protected:
    ~AtomCounterFileCallback() override;

private:
    Counter mCounter;
};
} // namespace Ogre
