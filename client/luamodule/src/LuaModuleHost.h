#pragma once
#include "client/core/script/ILuaModuleHost.h"

#include <string>

// The Lua host: one Lua 5.1 state with the standard libraries. Errors of
// scripts go to the client's reporter (the trace log), else to the standard
// error stream; callers see a failure status.
class LuaModuleHost : public ILuaModuleHost
{
public:
    LuaModuleHost() = default;
    ~LuaModuleHost();
    LuaModuleHost(const LuaModuleHost&) = delete;
    LuaModuleHost& operator=(const LuaModuleHost&) = delete;

    std::int32_t Reserved1() override;
    std::int32_t Reserved2() override;
    std::int32_t Reserved3() override;
    std::int32_t Initialize() override;
    std::int32_t Prepare() override;
    std::int32_t LoadFile(const char* path) override;
    std::int32_t Reserved4() override;
    std::int32_t CallFunc(const char* name, ScriptValueList* args, ScriptValueList* results) override;
    std::int32_t GetGlobalValue(std::int32_t a, std::int32_t b, std::int32_t c) override;
    std::int32_t Reserved5() override;
    std::int32_t GetLuaState(lua_State** state) override;
    std::int32_t CallString(const char* chunk) override;
    std::int32_t OnScriptUpdate(std::int32_t value) override;

private:
    // Runs the chunk on top of the stack; false (reported) when it fails.
    bool run(int args, int results, const char* what);
    bool push(const ScriptValue* value);
    void take(ScriptValue* value, int index);
    void report(const char* what, const char* text);

    lua_State* m_state = nullptr;
};
