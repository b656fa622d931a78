#pragma once
#include <cstdint>

// The main player's battle instruction panel: modes 1 to 6 are the player's own
// instructions, 7 to 9 its pet's, 0 none.
class IMainPlayerBattleSceneInsIssue
{
public:
    virtual std::int32_t getMode() = 0;
    // A different mode is stored and announced; mode 0 also closes both battle skill windows.
    virtual void setMode(std::int32_t mode) = 0;

protected:
    ~IMainPlayerBattleSceneInsIssue() = default;
};
