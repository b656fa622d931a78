#pragma once
#include "client/core/script/ScriptValue.h"

#include <cstdint>

struct lua_State;

// The client's one entry point to Lua. Every operation returns a status
// (ScriptResult: 0 success, negative failure).
class ILuaScriptEngine_Client
{
public:
    virtual std::int32_t Create() = 0;
    virtual std::int32_t Startup() = 0;
    virtual std::int32_t Init() = 0;
    virtual std::int32_t LoadFile(const char* path) = 0;
    virtual std::int32_t CallFunction(const char* name, ScriptValueList* args, ScriptValueList* results) = 0;
    virtual std::int32_t GetLuaState(lua_State** state) = 0;
    virtual std::int32_t CallString(const char* chunk) = 0;
    virtual std::int32_t OnScriptUpdate(std::int32_t value) = 0;
    virtual std::int32_t GetGlobalValue(std::int32_t a, std::int32_t b, std::int32_t c) = 0;

protected:
    ~ILuaScriptEngine_Client() = default;
};
