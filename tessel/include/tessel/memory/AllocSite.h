#pragma once
#include <cstdint>

namespace Tessel
{
// Counts of one tracked allocation site (class name, file, line). The three
// identifiers are compared by pointer, never by text.
struct AllocSite
{
    std::uint64_t allocCount = 0;
    std::uint64_t freeCount = 0;
    std::int64_t bytes = 0;
    const char* typeName = nullptr;
    const char* fileName = nullptr;
    int line = 0;
};
} // namespace Tessel
