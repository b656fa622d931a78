#pragma once

// The main player's pet window.
class IMainPlayerPetUI
{
public:
    virtual void toggle() = 0;

protected:
    ~IMainPlayerPetUI() = default;
};
