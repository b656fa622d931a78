#include "TraceAPI.h"

#include "ScriptBinding.h"

namespace
{
void logVerbatim(int level, const char* file, int line, const char* text)
{
    Tessel::GlobalLogSource& source = Tessel::GlobalLogSource::instance();
    if (source.isEnabled(level))
        source.log(level, file, line, text ? text : "");
}

int tolua_LUAAPI_Trace00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isstring(tolua_S, 1, 0, &tolua_err) || !tolua_isnoobj(tolua_S, 2, &tolua_err))
        goto tolua_lerror;
    return ScriptBinding::call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_Trace00 调用非法",
                               [&] { return TraceAPI::ScriptTrace(tolua_tostring(tolua_S, 1, 0)); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'lua_LUAAPI_Trace'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_Error00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isstring(tolua_S, 1, 0, &tolua_err) || !tolua_isnoobj(tolua_S, 2, &tolua_err))
        goto tolua_lerror;
    return ScriptBinding::call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_Error00 调用非法",
                               [&] { return TraceAPI::ScriptError(tolua_tostring(tolua_S, 1, 0)); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'LUAAPI_Error'.", &tolua_err);
    return 0;
}

const luaL_Reg traceFunctions[] = {
    {"ScriptTrace", tolua_LUAAPI_Trace00},
    {"ScriptError", tolua_LUAAPI_Error00},
    {nullptr, nullptr},
};
} // namespace

const luaL_Reg* TraceAPI::functions()
{
    return traceFunctions;
}

int TraceAPI::ScriptTrace(const char* text)
{
    logVerbatim(Tessel::LOG_I, __FILE__, __LINE__, text);
    return 1;
}

int TraceAPI::ScriptError(const char* text)
{
    logVerbatim(Tessel::LOG_E, __FILE__, __LINE__, text);
    return 1;
}
