#pragma once
#include "client/core/script/ScriptValue.h"

#include <cstdint>

struct lua_State;

// The Lua host object that the module "LuaModule" hands out. The order of the
// operations is fixed; the Reserved slots are never called by the client.
// Every operation returns a status (ScriptResult). The client never frees it.
class ILuaModuleHost
{
public:
    virtual std::int32_t Reserved1() = 0;
    virtual std::int32_t Reserved2() = 0;
    virtual std::int32_t Reserved3() = 0;
    virtual std::int32_t Initialize() = 0;
    virtual std::int32_t Prepare() = 0;
    virtual std::int32_t LoadFile(const char* path) = 0;
    virtual std::int32_t Reserved4() = 0;
    // results may be null when the caller wants none.
    virtual std::int32_t CallFunc(const char* name, ScriptValueList* args, ScriptValueList* results) = 0;
    virtual std::int32_t GetGlobalValue(std::int32_t a, std::int32_t b, std::int32_t c) = 0;
    virtual std::int32_t Reserved5() = 0;
    virtual std::int32_t GetLuaState(lua_State** state) = 0;
    virtual std::int32_t CallString(const char* chunk) = 0;
    virtual std::int32_t OnScriptUpdate(std::int32_t value) = 0;

protected:
    ~ILuaModuleHost() = default;
};
