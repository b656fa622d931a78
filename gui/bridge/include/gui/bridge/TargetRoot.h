#pragma once
// One GUI root per drawing surface over CEGUI's GUIContext: the context keeps the
// window tree, cursor and capture; the root adds the client's click tracking on the
// millisecond clock, side-aware system keys, the sheet-rendering switch, releasing
// held buttons and IME injection.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace CEGUI {
class GUIContext;
class ImeCompositionView;
class Window;

class TargetRoot
{
public:
    using Clock = std::function<std::uint32_t()>;  // milliseconds, may wrap

    static constexpr std::uint32_t kLeftMouse = 0x01;
    static constexpr std::uint32_t kRightMouse = 0x02;
    static constexpr std::uint32_t kShift = 0x04;
    static constexpr std::uint32_t kControl = 0x08;
    static constexpr std::uint32_t kMiddleMouse = 0x10;
    static constexpr std::uint32_t kX1Mouse = 0x20;
    static constexpr std::uint32_t kX2Mouse = 0x40;
    static constexpr std::uint32_t kAlt = 0x80;

    // The context's own click generation is switched off: this root generates them.
    explicit TargetRoot(GUIContext& context, Clock clock = Clock());
    ~TargetRoot();
    TargetRoot(const TargetRoot&) = delete;
    TargetRoot& operator=(const TargetRoot&) = delete;

    GUIContext& getContext() const { return context_; }
    // The root of the System's default context.
    static TargetRoot* getSystemRoot();
    static void setSystemRoot(TargetRoot* root);

    Window* setGUISheet(Window* sheet);
    Window* getGUISheet() const;

    bool injectMouseMove(float dx, float dy);
    bool injectMousePosition(float x, float y);
    bool injectMouseLeaves();
    // Button numbers: left 0, right 1, middle 2, X1 3, X2 4; others throw
    // InvalidRequestException before anything changes.
    bool injectMouseButtonDown(int button);
    bool injectMouseButtonUp(int button);
    bool injectMouseWheelChange(float delta);
    bool injectKeyDown(std::uint32_t scanCode);
    bool injectKeyUp(std::uint32_t scanCode);
    bool injectChar(std::uint32_t codePoint);
    // Steps every running animation, then the sheet's tree; false without a visible sheet.
    bool injectTimePulse(float seconds);
    // Fires "ImeProcess" on the keyboard target (the sheet when that is not active).
    // An input-method message (id, wParam, lParam) no window handles shows or hides the
    // composition text at the edit box in use.
    bool injectImeEvent(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    const ImeCompositionView& getImeComposition() const { return *composition_; }
    // Ups for every held button (right, left, middle, X1, X2), then clears all system keys.
    void releaseMouseButtons();

    // Draws one frame; with sheet rendering off the sheet's geometry is cleared and
    // only the cursor is drawn.
    void renderGUI();
    void setSheetRenderingEnabled(bool enabled) { sheetRenderingEnabled_ = enabled; }
    bool isSheetRenderingEnabled() const { return sheetRenderingEnabled_; }
    void notifyDisplaySizeChanged(float width, float height);

    std::uint32_t getSystemKeys() const { return systemKeys_; }
    void setMouseClickEventGenerationEnabled(bool enabled) { clickEvents_ = enabled; }
    bool isMouseClickEventGenerationEnabled() const { return clickEvents_; }
    void setSingleClickTimeout(double seconds) { singleClickTimeout_ = seconds; }
    double getSingleClickTimeout() const { return singleClickTimeout_; }
    void setMultiClickTimeout(double seconds) { multiClickTimeout_ = seconds; }
    double getMultiClickTimeout() const { return multiClickTimeout_; }
    void setMultiClickToleranceAreaSize(float width, float height);

    static std::uint32_t mouseButtonToSyskey(int button);
    // Shift, control and alt by scan code; the bit only while the other side is up.
    std::uint32_t keyCodeToSyskey(std::uint32_t scanCode, bool down);
    // The window that mouse input at (x, y) goes to: capture, modal and visibility applied.
    Window* getTargetWindow(float x, float y) const;

private:
    struct ClickTracker
    {
        std::uint32_t lastPressMs = 0;
        int count = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        Window* window = nullptr;
        bool inArea(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
    };

    std::uint32_t now() const;
    bool sheetVisible() const;

    GUIContext& context_;
    Clock clock_;
    std::uint32_t systemKeys_ = 0;
    bool leftShift_ = false, rightShift_ = false, leftControl_ = false, rightControl_ = false;
    bool leftAlt_ = false, rightAlt_ = false;
    double singleClickTimeout_ = 0.0;
    double multiClickTimeout_ = 0.33;
    float multiClickWidth_ = 12.0f, multiClickHeight_ = 12.0f;
    std::array<ClickTracker, 5> trackers_{};
    bool clickEvents_ = true;
    bool sheetRenderingEnabled_ = true;
    std::unique_ptr<ImeCompositionView> composition_;
};
}  // namespace CEGUI
