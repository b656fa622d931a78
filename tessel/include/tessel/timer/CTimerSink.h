#pragma once
#include "tessel/logicthread/IEventSink.h"

namespace Tessel
{
class ITimeAxis;

// Runs its owner's update when the waitable timer fires on the logic thread.
class CTimerSink : public IEventSink
{
public:
    void setOwner(ITimeAxis* owner) { m_owner = owner; }
    void onEvent(std::int32_t id) override;

private:
    ITimeAxis* m_owner = nullptr;
};
} // namespace Tessel
