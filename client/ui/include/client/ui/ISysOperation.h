#pragma once

// The player's system settings.
class ISysOperation
{
public:
    // Hides the whole interface, or shows what it hid.
    virtual void toggleInterface() = 0;

protected:
    ~ISysOperation() = default;
};
