#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
// Paul Hsieh's SuperFastHash. A hash of 0 to start from means "start from the length",
// so one hash can be continued over several pieces.
std::uint32_t superFastHash(const void* data, std::size_t length, std::uint32_t hash);
} // namespace Ogre
