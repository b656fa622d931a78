#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>

namespace Tessel
{
// Target of timer callbacks. Its handle lets the time axis notice a sink that
// was destroyed without killing its timers.
class ITimerSink : public ObjectHandleBase<ITimerSink>
{
public:
    virtual std::int32_t onTimer(std::uint32_t id) = 0;

protected:
    ~ITimerSink() = default;
};
} // namespace Tessel
