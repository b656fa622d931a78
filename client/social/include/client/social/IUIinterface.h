#pragma once

// The friend windows.
class IUIinterface
{
public:
    // Closes "FriendManager" when shown; otherwise refreshes the friend lists and opens it.
    virtual void toggleFriendManager() = 0;

protected:
    ~IUIinterface() = default;
};
