#pragma once
#include "client/core/script/CLuaScriptEngine.h"

// The client's script engine: Init opens the client's script libraries
// ("TraceAPI", "ToolAPI", "DoubleExpAPI") into the host's Lua state.
class CLuaScriptEngine_Client : public CLuaScriptEngine
{
public:
    explicit CLuaScriptEngine_Client(const std::string& moduleFolder = std::string());

    // 0 in every case; without a Lua state the libraries are not opened.
    std::int32_t Init() override;
    std::int32_t LoadFile(const char* path) override;
};
