#pragma once
#include <cstdint>

struct luaL_Reg;

// The script library "ToolAPI": requests scripts make of the client. Each
// body returns the number the script receives.
class ToolAPI
{
public:
    static const luaL_Reg* functions();

    // Message [0][16] with the text and its zero; a text too long for the
    // 512-byte message is refused (result 0) instead of sending the id alone.
    static int ExcServerScript(const char* text);
    static int TraceTargetEntity();
    static int PassInterative(std::int32_t gate, std::uint16_t value);
    static int PassVieAndManage(std::int32_t gate);
    static int InviteToUnion(const char* name);
    static int ChangeMainPlayerSpeed(float speed);
    static int RequestPGG(std::int32_t value);
    static int LoadFile(const char* path); // 0 whether or not the file loaded
    static int PutItemIn(std::int32_t index);
    static int RefreshRttParam();
    static int ReLand();
    static int ReSelector(); // 1 when the game page was asked, else 0
    static int SetExpressionPlayTimer(std::int32_t value);
    static int SetSystemNoticePlayTimer(std::int32_t value, std::int32_t intervalMs);
    static int GameCoinUseCheck();
    static int InsertCard(std::int32_t value);
    static int SetMaxCompetitor(std::int32_t count);
};
