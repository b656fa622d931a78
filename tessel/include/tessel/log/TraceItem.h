#pragma once
#include "tessel/string/String.h"

#include <cstdint>

namespace Tessel
{
// One queued trace line, or a module announcement (level -1).
struct TraceItem
{
    std::int32_t moduleId = 0;
    std::int32_t level = 0;
    std::uint32_t threadId = 0;
    std::int64_t time = 0;
    String text;
};
} // namespace Tessel
