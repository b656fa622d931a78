#include "../support/LogLineRecorder.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/core/script/ScriptApis.h"
#include "client/core/script/ScriptResult.h"
#include "KorvTestPath.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstring>
#include <dlfcn.h>
#include <unistd.h>
#include <string>

namespace
{
const std::string FakeModules = KORV_FAKE_LUAMODULES_DIR;

ScriptValue stringValue(const char* text)
{
    ScriptValue v{};
    v.value = const_cast<char*>(text);
    std::snprintf(v.typeName, sizeof(v.typeName), "%s", "string");
    v.size = 0;
    return v;
}

ScriptValue intValue(std::int32_t* slot)
{
    ScriptValue v{};
    v.value = slot;
    std::snprintf(v.typeName, sizeof(v.typeName), "%s", "int");
    v.size = 4;
    return v;
}

bool moduleIsLoaded(const std::string& path)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}
} // namespace

TEST(LuaScriptEngine, CreateObtainsTheHostOnceAndMainLuaRuns)
{
    LogLineRecorder rec;
    CLuaScriptEngine_Client engine(KORV_LUAMODULE_DIR);
    ASSERT_EQ(engine.Create(), ScriptResult::Ok);
    lua_State* first = nullptr;
    ASSERT_EQ(engine.GetLuaState(&first), ScriptResult::Ok);
    ASSERT_NE(first, nullptr);

    // A second Create fails and keeps the host it has.
    EXPECT_EQ(engine.Create(), ScriptResult::Failed);
    lua_State* again = nullptr;
    EXPECT_EQ(engine.GetLuaState(&again), ScriptResult::Ok);
    EXPECT_EQ(again, first);

    EXPECT_EQ(engine.Init(), ScriptResult::Ok);
    EXPECT_EQ(engine.Startup(), ScriptResult::Ok);
    ScriptApis::setHost(nullptr);
    EXPECT_EQ(engine.LoadFile((std::string(KORV_DATA_SOURCE_DIR) + "/LuaScript/script/main.lua").c_str()), ScriptResult::Ok);
    EXPECT_TRUE(rec.saw("main.lua")) << "main.lua traces through TraceAPI once it has run";
    EXPECT_FALSE(rec.saw("error!"));
}

// A script's runtime error reaches the trace log with its file, line and text.
TEST(LuaScriptEngine, ScriptErrorsGoToTheTraceLog)
{
    LogLineRecorder rec;
    CLuaScriptEngine_Client engine(KORV_LUAMODULE_DIR);
    ASSERT_EQ(engine.Create(), ScriptResult::Ok);
    char path[] = "/tmp/korv-lua-XXXXXX.lua";
    const int fd = ::mkstemps(path, 4);
    ASSERT_GE(fd, 0);
    const char script[] = "local a = 1\nerror('broken on purpose')\n";
    ASSERT_EQ(::write(fd, script, sizeof(script) - 1), static_cast<ssize_t>(sizeof(script) - 1));
    ::close(fd);
    EXPECT_EQ(engine.LoadFile(path), ScriptResult::Failed);
    ::unlink(path);
    EXPECT_TRUE(rec.saw(std::string("[LuaModule]") + path + ": " + path + ":2: broken on purpose"));
}

TEST(LuaScriptEngine, BrokenModulesAreRefusedWithTheirCodes)
{
    {
        CLuaScriptEngine engine(FakeModules + "/null_host");
        EXPECT_EQ(engine.Create(), ScriptResult::Failed);
        EXPECT_FALSE(moduleIsLoaded(FakeModules + "/null_host/LuaModule.so"));
        EXPECT_EQ(engine.CallString("x = 1"), ScriptResult::Failed); // still without a host
    }
    {
        CLuaScriptEngine engine(FakeModules + "/failing");
        EXPECT_EQ(engine.Create(), static_cast<std::int32_t>(0x80070057));
        EXPECT_FALSE(moduleIsLoaded(FakeModules + "/failing/LuaModule.so"));
        lua_State* state = nullptr;
        EXPECT_EQ(engine.GetLuaState(&state), ScriptResult::Failed); // the export's pointer was not kept
    }
    {
        CLuaScriptEngine engine(FakeModules + "/no_export");
        EXPECT_EQ(engine.Create(), ScriptResult::NotImplemented);
        EXPECT_TRUE(moduleIsLoaded(FakeModules + "/no_export/LuaModule.so"));
    }
    {
        LogLineRecorder rec;
        CLuaScriptEngine engine(FakeModules + "/nowhere");
        EXPECT_EQ(engine.Create(), ScriptResult::ModuleNotFound);
        EXPECT_TRUE(rec.saw("nowhere/LuaModule.so"));
    }
}

TEST(LuaScriptEngine, WithoutHostEveryForwardLogsAndFails)
{
    LogLineRecorder rec;
    CLuaScriptEngine_Client engine(FakeModules + "/nowhere");
    lua_State* state = nullptr;
    ScriptValueList args;
    EXPECT_EQ(engine.Init(), ScriptResult::Ok); // no state: libraries simply not opened
    EXPECT_EQ(engine.Startup(), ScriptResult::Failed);
    EXPECT_EQ(engine.LoadFile("a.lua"), ScriptResult::Failed);
    EXPECT_EQ(engine.CallFunction("f", &args, nullptr), ScriptResult::Failed);
    EXPECT_EQ(engine.GetLuaState(&state), ScriptResult::Failed);
    EXPECT_EQ(engine.CallString("x = 1"), ScriptResult::Failed);
    EXPECT_EQ(engine.OnScriptUpdate(1), ScriptResult::Failed);
    EXPECT_EQ(engine.GetGlobalValue(1, 2, 3), ScriptResult::Failed);
    for (const char* op : {"LoadFile", "CallFunction", "GetLuaState", "CallString", "OnScriptUpdate", "GetGlobalValue"})
        EXPECT_TRUE(rec.saw(std::string("[CLuaScriptEngine::") + op + "]m_plua is NULL!")) << op;
}

TEST(LuaScriptEngine, ForwardsFilesFunctionsAndChunksToTheHost)
{
    LogLineRecorder rec;
    CLuaScriptEngine_Client engine(KORV_LUAMODULE_DIR);
    ASSERT_EQ(engine.Create(), ScriptResult::Ok);
    ASSERT_EQ(engine.CallString("function GuiRulePos7(name) last = name end\n"
                                "function Twice(n) return n * 2 end\n"
                                "function Greet(name) return 'hi ' .. name end"),
              ScriptResult::Ok);
    EXPECT_EQ(engine.CallString("this is not lua"), ScriptResult::Failed);

    // One "string" argument and no result list: the null goes on to the host.
    ScriptValue window = stringValue("MainPanel");
    ScriptValueList args{&window};
    EXPECT_EQ(engine.CallFunction("GuiRulePos7", &args, nullptr), ScriptResult::Ok);
    lua_State* L = nullptr;
    ASSERT_EQ(engine.GetLuaState(&L), ScriptResult::Ok);
    lua_getglobal(L, "last");
    EXPECT_STREQ(lua_tostring(L, -1), "MainPanel");
    lua_pop(L, 1);

    std::int32_t in = 21;
    std::int32_t out = 0;
    ScriptValue inValue = intValue(&in);
    ScriptValue outValue = intValue(&out);
    ScriptValueList intArgs{&inValue};
    ScriptValueList intResults{&outValue};
    EXPECT_EQ(engine.CallFunction("Twice", &intArgs, &intResults), ScriptResult::Ok);
    EXPECT_EQ(out, 42);

    char text[6] = "xxxxx";
    ScriptValue textResult{text, "string", sizeof(text)};
    ScriptValueList textResults{&textResult};
    EXPECT_EQ(engine.CallFunction("Greet", &args, &textResults), ScriptResult::Ok);
    EXPECT_STREQ(text, "hi Ma"); // cut to the caller's buffer

    EXPECT_FALSE(rec.saw("CallFunc error!"));
    EXPECT_EQ(engine.CallFunction("NoSuchFunction", &args, nullptr), ScriptResult::Failed);
    EXPECT_TRUE(rec.saw("[CLuaScriptEngine::CallFunction]m_plua->CallFunc error!"));

    EXPECT_TRUE(rec.saw("[LuaModule]CallString: [string \"this is not lua\"]:1:")) << "the interpreter's own message";

    EXPECT_EQ(engine.LoadFile("/nonexistent/Login.lua"), ScriptResult::Failed);
    EXPECT_TRUE(rec.saw("[CLuaScriptEngine::LoadFile]m_plua->LoadFile:/nonexistent/Login.lua error!"));
    EXPECT_EQ(lua_gettop(L), 0);
}
