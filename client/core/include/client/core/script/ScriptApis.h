#pragma once

struct lua_State;
class IScriptApiHost;

// The client's script libraries and the client they act on.
class ScriptApis
{
public:
    // Set before scripts run; null leaves the functions logging and doing nothing.
    static void setHost(IScriptApiHost* host);
    static IScriptApiHost* getHost();

    // Opens "TraceAPI", "ToolAPI" and "DoubleExpAPI", in that order, as global tables.
    static void open(lua_State* state);
};
