#pragma once
#include <cstdint>

// The player's system settings.
class ISysOperation
{
public:
    // Hides the whole interface, or shows what it hid.
    virtual void toggleInterface() = 0;
    // Setting 8, switched only outside battle.
    virtual void toggleSetting8() = 0;
    // Hides every open rule-managed window, or shows again those it hid.
    virtual void toggleHideAll() = 0;
    // Hides the main window into the notification area, or restores it.
    virtual void toggleTray() = 0;
    // The resolution index (0 to 2), the camera scheme of the log-in scenes; false
    // while the settings do not know it (scheme 0 then).
    virtual bool getResolutionIndex(std::uint8_t& index) { (void)index; return false; }
    // One display option switch; false while the settings do not know it.
    virtual bool getOptionSwitch(std::int32_t option, std::uint8_t& value)
    {
        (void)option;
        (void)value;
        return false;
    }

protected:
    ~ISysOperation() = default;
};
