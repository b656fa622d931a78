#pragma once
#include <cstdint>
#include <vector>

// One argument or result of a script function call. The caller owns the
// record and what value points at.
struct ScriptValue
{
    // "string": a zero-terminated narrow text (for a result, a buffer of size
    // bytes); "int": a signed 32-bit integer, filled by the host for results.
    void* value;
    char typeName[32];
    std::int32_t size; // 0 for "string" arguments, 4 for "int"
};

using ScriptValueList = std::vector<ScriptValue*>;
