#include "client/core/script/CLuaScriptEngine.h"

#include "client/core/script/ILuaModuleHost.h"
#include "client/core/script/LuaHostIdentity.h"
#include "client/core/script/ScriptResult.h"
#include "tessel/log/LogMacros.h"

#include <lua.hpp>

namespace
{
// The host's script errors (file, line and text of the interpreter) in the trace log.
int reportScriptError(lua_State* state)
{
    const char* what = lua_tostring(state, 1);
    const char* text = lua_tostring(state, 2);
    GLOBAL_LOG_E("[LuaModule]%s: %s", what ? what : "", text ? text : "");
    return 0;
}
} // namespace

CLuaScriptEngine::CLuaScriptEngine(const std::string& moduleFolder) : m_moduleFolder(moduleFolder) {}

std::int32_t CLuaScriptEngine::obtainHost()
{
    const std::string folder = m_moduleFolder.empty() ? Platform::SharedLibrary::programDir() : m_moduleFolder;
    const std::string path = folder + "/" + LuaHostIdentity::ModuleFile;
    if (!m_module.load(path))
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::Create]cannot load %s: %s", path.c_str(),
                     Platform::SharedLibrary::lastError().c_str());
        return ScriptResult::ModuleNotFound;
    }
    auto getObject = reinterpret_cast<LuaHostIdentity::GetObjectFunction>(m_module.symbol(LuaHostIdentity::ExportName));
    if (!getObject)
        return ScriptResult::NotImplemented;
    // The host is taken only on success, so a failing export leaves no pointer
    // into a module that is unloaded below.
    void* host = nullptr;
    const std::int32_t result = getObject(&LuaHostIdentity::HostClassId, &LuaHostIdentity::HostInterfaceId, &host);
    if (result < 0 || !host)
    {
        m_module.unload();
        return result < 0 ? result : ScriptResult::Failed;
    }
    m_plua = static_cast<ILuaModuleHost*>(host);
    return result;
}

std::int32_t CLuaScriptEngine::Create()
{
    if (m_plua)
        return ScriptResult::Failed;
    const std::int32_t result = obtainHost();
    if (!m_plua)
        return result;
    const std::int32_t initialized = m_plua->Initialize();
    lua_State* state = nullptr;
    if (initialized >= 0 && m_plua->GetLuaState(&state) >= 0 && state)
    {
        lua_pushcfunction(state, reportScriptError);
        lua_setfield(state, LUA_REGISTRYINDEX, LuaHostIdentity::ErrorReporterKey);
    }
    return initialized;
}

std::int32_t CLuaScriptEngine::Startup()
{
    if (!m_plua)
        return ScriptResult::Failed;
    m_plua->Prepare();
    return ScriptResult::Ok;
}

std::int32_t CLuaScriptEngine::Init()
{
    return ScriptResult::Ok;
}

std::int32_t CLuaScriptEngine::LoadFile(const char* path)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::LoadFile]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    if (m_plua->LoadFile(path) == ScriptResult::Ok)
        return ScriptResult::Ok;
    GLOBAL_LOG_E("[CLuaScriptEngine::LoadFile]m_plua->LoadFile:%s error!", path ? path : "");
    return ScriptResult::Failed;
}

std::int32_t CLuaScriptEngine::CallFunction(const char* name, ScriptValueList* args, ScriptValueList* results)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::CallFunction]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    if (m_plua->CallFunc(name, args, results) == ScriptResult::Ok)
        return ScriptResult::Ok;
    GLOBAL_LOG_E("[CLuaScriptEngine::CallFunction]m_plua->CallFunc error!");
    return ScriptResult::Failed;
}

std::int32_t CLuaScriptEngine::GetLuaState(lua_State** state)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::GetLuaState]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    return m_plua->GetLuaState(state);
}

std::int32_t CLuaScriptEngine::CallString(const char* chunk)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::CallString]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    return m_plua->CallString(chunk);
}

std::int32_t CLuaScriptEngine::OnScriptUpdate(std::int32_t value)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::OnScriptUpdate]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    return m_plua->OnScriptUpdate(value);
}

std::int32_t CLuaScriptEngine::GetGlobalValue(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (!m_plua)
    {
        GLOBAL_LOG_E("[CLuaScriptEngine::GetGlobalValue]m_plua is NULL!");
        return ScriptResult::Failed;
    }
    return m_plua->GetGlobalValue(a, b, c);
}
