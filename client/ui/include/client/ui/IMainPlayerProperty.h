#pragma once

// The main player's property window ("PropertyMain").
class IMainPlayerProperty
{
public:
    // Shows or hides "PropertyMain" and hides "MainPanel/UpgradeTip".
    virtual void toggle() = 0;

protected:
    ~IMainPlayerProperty() = default;
};
