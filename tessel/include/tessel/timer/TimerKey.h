#pragma once
#include "tessel/handle/ObjectHandlePtr.h"
#include "tessel/string/String.h"

#include <cstdint>

namespace Tessel
{
// Identity of a timer: the caller's id and a reference on its sink's handle.
// The name is a label for diagnostics only.
struct TimerKey
{
    static constexpr std::uint32_t DeadId = 0xFFFFFFFF;

    std::uint32_t id = 0;
    ObjectHandlePtr sink;
    String name;

    bool operator==(const TimerKey& o) const { return id == o.id && sink == o.sink; }
};
} // namespace Tessel
