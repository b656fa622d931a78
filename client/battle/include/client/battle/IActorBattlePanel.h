#pragma once

// The main player's battle command panel.
class IActorBattlePanel
{
public:
    // Hiding also hides "BattleEscapeConfirm".
    virtual void show(bool visible) = 0;

protected:
    ~IActorBattlePanel() = default;
};
