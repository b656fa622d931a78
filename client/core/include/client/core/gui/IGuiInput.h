#pragma once
#include <cstdint>

// The GUI as the window procedure and the time pulse reach it: the system root's
// injections. Each answers whether the GUI consumed the input; a GUI error is logged
// by the implementation and answers false.
class IGuiInput
{
public:
    virtual ~IGuiInput() = default;
    virtual bool injectMousePosition(float x, float y) = 0;
    // Buttons: left 0, right 1, middle 2.
    virtual bool injectMouseButtonDown(int button) = 0;
    virtual bool injectMouseButtonUp(int button) = 0;
    virtual bool injectMouseWheelChange(float delta) = 0;
    virtual bool injectKeyDown(std::uint32_t code) = 0;
    virtual bool injectKeyUp(std::uint32_t code) = 0;
    virtual bool injectChar(std::uint32_t codePoint) = 0;
    // An input-method message (id, wParam, lParam) for the keyboard target.
    virtual bool injectImeEvent(std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam) = 0;
    virtual bool injectTimePulse(float seconds) = 0;
    virtual void notifyDisplaySizeChanged(int width, int height) = 0;
    // Marks the sheet and all its children for a full redraw.
    virtual void invalidateSheet() = 0;
};
