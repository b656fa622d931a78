#pragma once
#include "client/core/script/ILuaScriptEngine_Client.h"
#include "platform/module/SharedLibrary.h"

#include <string>

class ILuaModuleHost;

// Forwards every operation to the host object of the module "LuaModule",
// loaded from the program's own folder. The host, once obtained, is kept for
// the life of the process and its module is never unloaded.
class CLuaScriptEngine : public ILuaScriptEngine_Client
{
public:
    // moduleFolder: where the module lies (empty: the program's folder).
    explicit CLuaScriptEngine(const std::string& moduleFolder = std::string());
    virtual ~CLuaScriptEngine() = default;
    CLuaScriptEngine(const CLuaScriptEngine&) = delete;
    CLuaScriptEngine& operator=(const CLuaScriptEngine&) = delete;

    std::int32_t Create() override;
    std::int32_t Startup() override;
    std::int32_t Init() override;
    std::int32_t LoadFile(const char* path) override;
    std::int32_t CallFunction(const char* name, ScriptValueList* args, ScriptValueList* results) override;
    std::int32_t GetLuaState(lua_State** state) override;
    std::int32_t CallString(const char* chunk) override;
    std::int32_t OnScriptUpdate(std::int32_t value) override;
    std::int32_t GetGlobalValue(std::int32_t a, std::int32_t b, std::int32_t c) override;

private:
    std::int32_t obtainHost();

    std::string m_moduleFolder;
    Platform::SharedLibrary m_module;
    ILuaModuleHost* m_plua = nullptr;
};
