#include "DoubleExpAPI.h"

#include "ScriptBinding.h"

namespace
{
int tolua_LUAAPI_ReceiveDoubleExp00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnoobj(tolua_S, 1, &tolua_err))
        goto tolua_lerror;
    return ScriptBinding::call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_ReceiveDoubleExp00 调用非法",
                               [] { return DoubleExpAPI::ReceiveDoubleExp(); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_ReceiveDoubleExp00'.", &tolua_err);
    return 0;
}

const luaL_Reg doubleExpFunctions[] = {
    {"ReceiveDoubleExp", tolua_LUAAPI_ReceiveDoubleExp00},
    {nullptr, nullptr},
};
} // namespace

const luaL_Reg* DoubleExpAPI::functions()
{
    return doubleExpFunctions;
}

int DoubleExpAPI::ReceiveDoubleExp()
{
    // Nothing on the client changes; scripts get 1.
    return 1;
}
