#pragma once

struct luaL_Reg;

// The script library "DoubleExpAPI".
class DoubleExpAPI
{
public:
    static const luaL_Reg* functions();

    // Changes nothing; returns 1.
    static int ReceiveDoubleExp();
};
