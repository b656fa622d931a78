#include "LuaModuleHost.h"

#include "client/core/script/LuaHostIdentity.h"

#include "client/core/script/ScriptResult.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>

namespace
{
bool isType(const ScriptValue* value, const char* type)
{
    return std::strncmp(value->typeName, type, sizeof(value->typeName)) == 0;
}
} // namespace

LuaModuleHost::~LuaModuleHost()
{
    if (m_state)
        lua_close(m_state);
}

std::int32_t LuaModuleHost::Reserved1()
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::Reserved2()
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::Reserved3()
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::Reserved4()
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::Reserved5()
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::Initialize()
{
    if (m_state)
        return ScriptResult::Ok;
    m_state = luaL_newstate();
    if (!m_state)
        return ScriptResult::Failed;
    luaL_openlibs(m_state);
    return ScriptResult::Ok;
}

std::int32_t LuaModuleHost::Prepare()
{
    return m_state ? ScriptResult::Ok : ScriptResult::Failed;
}

void LuaModuleHost::report(const char* what, const char* text)
{
    // The client's reporter writes into its trace log; without one, standard error.
    lua_getfield(m_state, LUA_REGISTRYINDEX, LuaHostIdentity::ErrorReporterKey);
    if (lua_isfunction(m_state, -1))
    {
        lua_pushstring(m_state, what);
        lua_pushstring(m_state, text ? text : "(no message)");
        if (lua_pcall(m_state, 2, 0, 0) == 0)
            return;
    }
    lua_pop(m_state, 1); // the field, or the reporter's own error
    std::fprintf(stderr, "LuaModule: %s: %s\n", what, text ? text : "(no message)");
}

bool LuaModuleHost::run(int args, int results, const char* what)
{
    if (lua_pcall(m_state, args, results, 0) == 0)
        return true;
    report(what, lua_tostring(m_state, -1));
    lua_pop(m_state, 1);
    return false;
}

std::int32_t LuaModuleHost::LoadFile(const char* path)
{
    if (!m_state || !path)
        return ScriptResult::Failed;
    if (luaL_loadfile(m_state, path) != 0)
    {
        report(path, lua_tostring(m_state, -1));
        lua_pop(m_state, 1);
        return ScriptResult::Failed;
    }
    return run(0, 0, path) ? ScriptResult::Ok : ScriptResult::Failed;
}

std::int32_t LuaModuleHost::CallString(const char* chunk)
{
    if (!m_state || !chunk)
        return ScriptResult::Failed;
    if (luaL_loadstring(m_state, chunk) != 0)
    {
        report("CallString", lua_tostring(m_state, -1));
        lua_pop(m_state, 1);
        return ScriptResult::Failed;
    }
    return run(0, 0, "CallString") ? ScriptResult::Ok : ScriptResult::Failed;
}

bool LuaModuleHost::push(const ScriptValue* value)
{
    if (!value || !value->value)
        return false;
    if (isType(value, "string"))
        lua_pushstring(m_state, static_cast<const char*>(value->value));
    else if (isType(value, "int"))
        lua_pushinteger(m_state, *static_cast<const std::int32_t*>(value->value));
    else
        return false;
    return true;
}

void LuaModuleHost::take(ScriptValue* value, int index)
{
    if (!value || !value->value)
        return;
    if (isType(value, "int"))
    {
        *static_cast<std::int32_t*>(value->value) = static_cast<std::int32_t>(lua_tointeger(m_state, index));
    }
    else if (isType(value, "string") && value->size > 0)
    {
        // A string result needs a buffer of size bytes; the text is cut to fit.
        size_t length = 0;
        const char* text = lua_tolstring(m_state, index, &length);
        char* out = static_cast<char*>(value->value);
        const size_t room = static_cast<size_t>(value->size) - 1;
        const size_t count = text ? (length < room ? length : room) : 0;
        if (count)
            std::memcpy(out, text, count);
        out[count] = '\0';
    }
}

std::int32_t LuaModuleHost::CallFunc(const char* name, ScriptValueList* args, ScriptValueList* results)
{
    if (!m_state || !name)
        return ScriptResult::Failed;
    const int argCount = args ? static_cast<int>(args->size()) : 0;
    const int resultCount = results ? static_cast<int>(results->size()) : 0;
    if (!lua_checkstack(m_state, argCount + resultCount + 1))
        return ScriptResult::Failed;
    lua_pushstring(m_state, name);
    lua_rawget(m_state, LUA_GLOBALSINDEX);
    if (!lua_isfunction(m_state, -1))
    {
        lua_pop(m_state, 1);
        report(name, "no such function");
        return ScriptResult::Failed;
    }
    for (int i = 0; i < argCount; ++i)
    {
        if (!push((*args)[i]))
        {
            lua_pop(m_state, 1 + i);
            report(name, "argument of unknown type");
            return ScriptResult::Failed;
        }
    }
    if (!run(argCount, resultCount, name))
        return ScriptResult::Failed;
    for (int i = 0; i < resultCount; ++i)
        take((*results)[i], i - resultCount);
    lua_pop(m_state, resultCount);
    return ScriptResult::Ok;
}

std::int32_t LuaModuleHost::GetGlobalValue(std::int32_t, std::int32_t, std::int32_t)
{
    return ScriptResult::NotImplemented;
}

std::int32_t LuaModuleHost::GetLuaState(lua_State** state)
{
    if (!state)
        return ScriptResult::BadPointer;
    if (!m_state)
        return ScriptResult::Failed;
    *state = m_state;
    return ScriptResult::Ok;
}

std::int32_t LuaModuleHost::OnScriptUpdate(std::int32_t)
{
    return m_state ? ScriptResult::Ok : ScriptResult::Failed;
}
