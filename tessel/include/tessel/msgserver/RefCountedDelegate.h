#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/event/DelegateTarget.h"

#include <cstdint>

namespace Tessel
{
// Common half of the message-server delegates: a key and a plain
// (main-thread) reference count shared by the server and fire snapshots.
class RefCountedDelegate : public DelegateTarget
{
public:
    virtual ~RefCountedDelegate() = default;
    virtual DelegateKey getKey() const = 0;
    virtual void release()
    {
        if (--m_refCount == 0)
            delete this;
    }
    virtual void addRef() { ++m_refCount; }

    std::int32_t refCount() const { return m_refCount; }

protected:
    // The level-5 line of a call whose target is gone.
    static void logDeadTarget();

private:
    std::int32_t m_refCount = 1;
};
} // namespace Tessel
