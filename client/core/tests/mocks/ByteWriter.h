#pragma once
#include <cstdint>
#include <vector>

// Builds server messages in tests: each value appended as its raw little-endian bytes.
using Bytes = std::vector<std::uint8_t>;

template <class T> void put(Bytes& bytes, T value)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
}
