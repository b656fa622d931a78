#pragma once
// The input method's composition text drawn by the edit box in use, so the player sees
// what is being composed: beside the box at its caret, 25 pixels below it when the box
// is in the upper half of the display, else 25 pixels above. The text is the window
// system's (the composition messages only say that it changed).
#include <CEGUI/String.h>
#include <CEGUI/Vector.h>

#include <cstdint>

namespace CEGUI {
class GeometryBuffer;
class GUIContext;
class Window;

class ImeCompositionView
{
public:
    ImeCompositionView() = default;
    ~ImeCompositionView();
    ImeCompositionView(const ImeCompositionView&) = delete;
    ImeCompositionView& operator=(const ImeCompositionView&) = delete;

    // A composition message no window handled; target is the keyboard target (may be
    // null). Only an edit box shows the text.
    void onMessage(std::uint32_t message, Window* target, float displayHeight);
    // Over everything else the context drew.
    void draw(GUIContext& context);

    bool isShown() const { return !text_.empty(); }
    const String& getText() const { return text_; }
    const Vector2f& getPosition() const { return position_; }

private:
    String text_;
    String font_;
    Vector2f position_{0.0f, 0.0f};
    GeometryBuffer* buffer_ = nullptr;
    bool dirty_ = false;
};
}  // namespace CEGUI
