#pragma once
#include "tessel/event/DelegateKey.h"
#include "tessel/event/EventData.h"

#include <cstdint>

namespace Tessel
{
// A subscriber of an EventServer; owned by the server once subscribed.
class EventServerDelegateBase
{
public:
    virtual ~EventServerDelegateBase() = default;
    virtual std::int32_t invoke(const EventData* args) = 0;
    virtual DelegateKey getKey() const = 0;
    virtual void release() { delete this; }

    bool isActive() const { return m_active != 0; }
    void setActive(bool active) { m_active = active ? 1 : 0; }

protected:
    // The level-5 line of a call whose target is gone.
    static void logDeadTarget();

private:
    std::uint8_t m_active = 1;
};
} // namespace Tessel
