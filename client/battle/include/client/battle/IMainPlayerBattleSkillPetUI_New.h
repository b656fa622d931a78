#pragma once

// The main player's pet's skill window in battle.
class IMainPlayerBattleSkillPetUI_New
{
public:
    virtual void show(bool visible) = 0;
    // Shows and refreshes it when hidden, else hides it.
    virtual void toggle() = 0;

protected:
    ~IMainPlayerBattleSkillPetUI_New() = default;
};
