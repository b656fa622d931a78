#include "client/core/script/CLuaScriptEngine_Client.h"

#include "client/core/script/ScriptApis.h"
#include "client/core/script/ScriptResult.h"

#include <string>

CLuaScriptEngine_Client::CLuaScriptEngine_Client(const std::string& moduleFolder) : CLuaScriptEngine(moduleFolder) {}

std::int32_t CLuaScriptEngine_Client::Init()
{
    lua_State* state = nullptr;
    if (GetLuaState(&state) >= 0 && state)
        ScriptApis::open(state);
    return ScriptResult::Ok;
}

std::int32_t CLuaScriptEngine_Client::LoadFile(const char* path)
{
    const std::string copy(path ? path : "");
    return CLuaScriptEngine::LoadFile(copy.c_str());
}
