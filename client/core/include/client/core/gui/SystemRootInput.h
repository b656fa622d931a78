#pragma once
#include "client/core/gui/IGuiInput.h"

// IGuiInput over the GUI's system root; without one every call answers false.
class SystemRootInput : public IGuiInput
{
public:
    bool injectMousePosition(float x, float y) override;
    bool injectMouseButtonDown(int button) override;
    bool injectMouseButtonUp(int button) override;
    bool injectMouseWheelChange(float delta) override;
    bool injectKeyDown(std::uint32_t code) override;
    bool injectKeyUp(std::uint32_t code) override;
    bool injectChar(std::uint32_t codePoint) override;
    bool injectImeEvent(std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam) override;
    bool injectTimePulse(float seconds) override;
    void notifyDisplaySizeChanged(int width, int height) override;
    void invalidateSheet() override;
};
