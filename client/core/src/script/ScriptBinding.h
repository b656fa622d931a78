#pragma once
// Shared pieces of the script-function bindings (tolua++ style).
#include "tessel/log/GlobalLogSource.h"
#include "tessel/log/LogSource.h"

#include <tolua++.h>

#include <cmath>
#include <cstdint>

namespace ScriptBinding
{
// Lua number to a signed 32-bit integer by truncation. NaN and numbers out of
// range give INT32_MIN, as the processor's own conversion does.
inline std::int32_t toInt32(lua_Number n)
{
    if (!(n > -2147483649.0 && n < 2147483648.0))
        return INT32_MIN;
    return static_cast<std::int32_t>(n);
}

// Runs a binding's body and returns its result to Lua as one number. An
// exception escaping the body is logged with the binding's failure text and
// the binding then returns no value (Lua sees nil), never a stray stack slot.
template <class Body> int call(lua_State* L, const char* file, int line, const char* failure, Body body)
{
    try
    {
        const int result = body();
        tolua_pushnumber(L, static_cast<lua_Number>(result));
        return 1;
    }
    catch (...)
    {
        Tessel::GlobalLogSource& source = Tessel::GlobalLogSource::instance();
        if (source.isEnabled(Tessel::LOG_E))
            source.log(Tessel::LOG_E, file, line, failure);
        return 0;
    }
}
} // namespace ScriptBinding
