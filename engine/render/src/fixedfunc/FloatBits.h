#pragma once
#include <cstdint>
#include <cstring>

namespace Ogre
{
// Floats of the emulation's keys compare by their bits, as raw contents do: the order
// stays strict for NaN and tells -0 from 0.
inline std::uint32_t floatBits(float value)
{
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}
} // namespace Ogre
