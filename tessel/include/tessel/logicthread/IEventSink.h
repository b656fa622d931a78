#pragma once
#include <cstdint>

namespace Tessel
{
// Callback of a registered wait handle, run on the thread that waits on it.
class IEventSink
{
public:
    // The handle was signalled; id is the handle's place in the wait arrays.
    virtual void onEvent(std::int32_t id) = 0;
    // The registration was removed.
    virtual void onRemoved(std::int32_t /*id*/) {}

protected:
    ~IEventSink() = default;
};
} // namespace Tessel
