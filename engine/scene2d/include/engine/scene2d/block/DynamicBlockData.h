#pragma once
#include <cstdint>

namespace Ogre
{
#pragma pack(push, 1)
// One blocked cell of a dynamic block, as the dynamic-block file stores it.
struct DynamicBlockData
{
    std::int32_t x = 0;     // column relative to the object's anchor
    std::int32_t y = 0;     // row relative to the anchor
    std::uint8_t flags = 0; // bits 1, 2, 4, 8: the four quarters of the cell

    // Cells are equal by position; the flags take no part.
    bool operator==(const DynamicBlockData& other) const { return x == other.x && y == other.y; }
};
#pragma pack(pop)
static_assert(sizeof(DynamicBlockData) == 9, "a dynamic-block cell is 9 bytes in the file");
} // namespace Ogre
