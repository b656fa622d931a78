#include "gui/bridge/ImeCompositionView.h"

#include "platform/window/ImeComposition.h"
#include "platform/window/WindowMessage.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
namespace {
const float kGap = 25.0f;

String toGuiString(const std::u16string& units)
{
    String out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        utf32 code = units[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        out += code;
    }
    return out;
}

bool isEditBox(const Window* window)
{
    return dynamic_cast<const Editbox*>(window) || dynamic_cast<const MultiLineEditbox*>(window);
}

// Pixel width of the box's text before its caret, in the box's font.
float caretOffset(const Window& box, const Font* font)
{
    const auto* edit = dynamic_cast<const Editbox*>(&box);
    if (!edit || !font || edit->getText().empty())
        return 0.0f;
    const String& text = edit->isTextMasked() ? String(edit->getText().length(), edit->getMaskCodePoint())
                                              : edit->getText();
    return font->getTextExtent(text.substr(0, edit->getCaretIndex()));
}
}  // namespace

ImeCompositionView::~ImeCompositionView()
{
    if (buffer_)
        if (System* system = System::getSingletonPtr())
            system->getRenderer()->destroyGeometryBuffer(*buffer_);
}

void ImeCompositionView::onMessage(std::uint32_t message, Window* target, float displayHeight)
{
    if (message == Platform::MSG_IME_ENDCOMPOSITION || !isEditBox(target) ||
        (message != Platform::MSG_IME_STARTCOMPOSITION && message != Platform::MSG_IME_COMPOSITION)) {
        text_.clear();
        dirty_ = true;
        return;
    }
    const Font* font = target->getFont();
    font_ = font ? font->getName() : String();
    text_ = toGuiString(Platform::ImeComposition::text());
    const Rectf box = target->getUnclippedOuterRect().get();
    const bool above = static_cast<int>(box.top()) >= static_cast<int>(displayHeight) / 2;
    position_ = Vector2f(box.left() + caretOffset(*target, font), above ? box.top() - kGap : box.top() + kGap);
    dirty_ = true;
}

void ImeCompositionView::draw(GUIContext& context)
{
    if (text_.empty() || !FontManager::getSingleton().isDefined(font_))
        return;
    if (!buffer_)
        buffer_ = &System::getSingleton().getRenderer()->createGeometryBuffer();
    if (dirty_) {
        buffer_->reset();
        const Font& font = FontManager::getSingleton().get(font_);
        // A dark shadow keeps the text readable over any background.
        font.drawText(*buffer_, text_, position_ + Vector2f(1.0f, 1.0f), nullptr, ColourRect(Colour(0xFF000000)));
        font.drawText(*buffer_, text_, position_, nullptr, ColourRect(Colour(0xFFFFFF80)));
        dirty_ = false;
    }
    RenderTarget& target = context.getRenderTarget();
    target.activate();
    buffer_->draw();
    target.deactivate();
}
}  // namespace CEGUI
