#pragma once
#include <cstdint>

// Status codes of the script host: 0 success, negative failure. The numbers
// are the ones callers and the host module compare against.
namespace ScriptResult
{
constexpr std::int32_t Ok = 0;
constexpr std::int32_t Failed = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t BadPointer = static_cast<std::int32_t>(0x80004003);
constexpr std::int32_t NotImplemented = static_cast<std::int32_t>(0x80004001);
constexpr std::int32_t ModuleNotFound = static_cast<std::int32_t>(0x8004016B);
constexpr std::int32_t UnknownClass = static_cast<std::int32_t>(0x80040111);
} // namespace ScriptResult
