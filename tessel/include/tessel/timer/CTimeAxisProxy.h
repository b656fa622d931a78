#pragma once
#include "tessel/timer/TimeAxisCore.h"

namespace Tessel
{
// The time axis whose coarse wheel spans Span ms (the client uses 720000:
// 5625 slots of 128 ms).
template <std::uint32_t Span> class CTimeAxisProxy : public TimeAxisCore
{
    static_assert(Span % (1u << TimeAxisCore::CoarseShift) == 0, "the span is whole coarse slots");

public:
    explicit CTimeAxisProxy(TickSource tick = TickSource(), ILogicThread* logicThread = nullptr)
        : TimeAxisCore(Span, std::move(tick), logicThread)
    {
    }
};
} // namespace Tessel
