#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/event/EventData.h"
#include "tessel/event/DelegateTarget.h"

#include <cstdint>

namespace Tessel
{
// A subscriber of an EventServer; owned by the server once subscribed.
class EventServerDelegateBase : public DelegateTarget
{
public:
    virtual ~EventServerDelegateBase() = default;
    virtual std::int32_t invoke(const EventData* args) = 0;
    virtual DelegateKey getKey() const = 0;
    virtual void release() { delete this; }

    bool isActive() const { return m_active != 0; }
    void setActive(bool active) { m_active = active ? 1 : 0; }

    // A function called with self and the fire's args.
    using LiveCall = std::int32_t (*)(void* self, const EventData* args);
    // For a caller that has just seen the target alive (isTargetAlive): one plain call,
    // liveCall()(liveSelf(), args), in place of a virtual call that checks the target again.
    LiveCall liveCall() const { return m_liveCall; }
    void* liveSelf() const { return m_liveSelf; }

protected:
    void setLiveCall(LiveCall call, void* self)
    {
        m_liveCall = call;
        m_liveSelf = self;
    }

    // The level-5 line of a call whose target is gone.
    static void logDeadTarget();

private:
    static std::int32_t invokeVirtual(void* self, const EventData* args)
    {
        return static_cast<EventServerDelegateBase*>(self)->invoke(args);
    }

    LiveCall m_liveCall = &invokeVirtual;
    void* m_liveSelf = this;
    std::uint8_t m_active = 1;
};
} // namespace Tessel
