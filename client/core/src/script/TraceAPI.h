#pragma once

struct luaL_Reg;

// The script library "TraceAPI": trace lines from scripts.
class TraceAPI
{
public:
    static const luaL_Reg* functions();

    // The text is logged as it stands (never used as a format). Both return 1.
    static int ScriptTrace(const char* text);
    static int ScriptError(const char* text);
};
