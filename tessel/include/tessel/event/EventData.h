#pragma once
#include <cstdint>

namespace Tessel
{
// The argument record of a fire; the server never looks inside.
struct EventData
{
    const void* data = nullptr;
    std::int32_t size = 0;
};
} // namespace Tessel
