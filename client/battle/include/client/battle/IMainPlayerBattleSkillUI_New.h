#pragma once

// The main player's skill window in battle.
class IMainPlayerBattleSkillUI_New
{
public:
    virtual void show(bool visible) = 0;
    // Shows and refreshes it when hidden, else hides it.
    virtual void toggle() = 0;

protected:
    ~IMainPlayerBattleSkillUI_New() = default;
};
