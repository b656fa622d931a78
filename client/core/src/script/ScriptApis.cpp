#include "client/core/script/ScriptApis.h"

#include "DoubleExpAPI.h"
#include "ToolAPI.h"
#include "TraceAPI.h"

#include <lauxlib.h>

namespace
{
IScriptApiHost* apiHost = nullptr;

void openLibrary(lua_State* state, const char* name, const luaL_Reg* functions)
{
    luaL_openlib(state, name, functions, 0);
    lua_pop(state, 1); // the library table
}
} // namespace

void ScriptApis::setHost(IScriptApiHost* host)
{
    apiHost = host;
}

IScriptApiHost* ScriptApis::getHost()
{
    return apiHost;
}

void ScriptApis::open(lua_State* state)
{
    if (!state)
        return;
    openLibrary(state, "TraceAPI", TraceAPI::functions());
    openLibrary(state, "ToolAPI", ToolAPI::functions());
    openLibrary(state, "DoubleExpAPI", DoubleExpAPI::functions());
}
