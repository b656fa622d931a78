#pragma once
#include <cstdint>

// Facing code of an entity: 0 west, 1 south-west, 2 south, 3 south-east, 4 east,
// 5 north-east, 6 north, 7 north-west (3 is the +x step, each code 45 degrees on towards -y).
using GridDirection = std::uint16_t;

// The code of the step from (x0, y0) to (x1, y1); false, direction untouched, when the cells are equal.
bool calcGridDirection(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, GridDirection& direction);

// The code by angle, for cells that are not neighbours.
GridDirection calcFarDirection(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

// The codes' words as the tables write them (GBK): compass ("正西" ...) and screen ("左" ...) names.
const char* gridDirectionCompassName(GridDirection code); // null outside 0..7
const char* gridDirectionScreenName(GridDirection code);  // null outside 0..7
// Either word to its code; false, code untouched, when the word is unknown.
bool gridDirectionFromName(const char* gbkWord, GridDirection& code);
