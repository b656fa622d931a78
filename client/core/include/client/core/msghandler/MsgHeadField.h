#pragma once
#include <cstdint>

// Skips the 32-bit field that heads the payloads of some modules; false
// (with the length line) when the payload is shorter than that field.
bool skipMsgHeadField(const void* data, std::int32_t length, const std::uint8_t*& rest,
                      std::int32_t& restLength);
