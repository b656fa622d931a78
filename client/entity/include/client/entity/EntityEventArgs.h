#pragma once
#include <cstdint>

// One value of a property change: the int, the float, or a pointer to a
// 64-bit value or a text (valid while the event is fired).
struct PropValueSlot
{
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    const void* pointer = nullptr;
};

// The record of entity event 5.
struct EntityPropChangeArgs
{
    std::int32_t handle = 0;
    std::int32_t key = 0;
    // 1 int, 3 float, 132 64-bit int, 133 text, 134 byte block
    std::int32_t type = 0;
    PropValueSlot oldValue;
    PropValueSlot newValue;
};

// The record of entity event 62.
struct EntityStateChangeArgs
{
    std::int32_t handle = 0;
    std::uint32_t oldMask = 0;
    std::uint32_t newMask = 0;
};
