#pragma once
#include <cstdint>

// Opens and closes the rule-managed windows (at most one of a group, the most recent
// first to go on Escape).
class ICEGUIRuleMgr
{
public:
    virtual void openOrClose(const char* windowName, bool show, std::int32_t flag) = 0;
    // Closes the most recently opened window, or hands Escape on when none is open.
    virtual void onEscape() = 0;

protected:
    ~ICEGUIRuleMgr() = default;
};
