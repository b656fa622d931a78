#include "gui/widgets/EditboxTextItem.h"

#include "gui/bridge/GuiString.h"

#include <CEGUI/Font.h>
#include <CEGUI/Rect.h>

#include <cstdint>
#include <cstring>

namespace CEGUI {
namespace {
// UTF-32 code points of a CEGUI string as UTF-16 code units.
std::u16string toUtf16(const String& text)
{
    std::u16string out;
    for (String::size_type i = 0; i < text.length(); ++i) {
        const utf32 cp = text[i];
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}
}  // namespace

void EditboxTextItem::setText(const String& text)
{
    d_text = text;
    d_height = d_font ? d_font->getLineSpacing(1.0f) : 0.0f;
    d_width = d_font ? d_font->getTextExtent(text, 1.0f) : 0.0f;
}

void EditboxTextItem::draw(GeometryBuffer& buffer, const Rectf& rect, const ColourRect& colours) const
{
    if (!d_font)
        return;
    Rectf moved(rect);
    moved.top(moved.top() - 6.0f);
    moved.bottom(moved.bottom() - 6.0f);
    const Vector2f position(moved.left(), moved.bottom() - d_font->getLineSpacing(1.0f));
    d_font->drawText(buffer, d_text, position, &moved, colours, 0.0f, 1.0f, 1.0f);
}

bool EditboxTextItem::writeToBuffer(void* destination, std::size_t capacity, std::size_t& needed) const
{
    const std::u16string units = toUtf16(d_text);
    needed = units.size() * 2;
    if (capacity < needed)
        return false;
    if (needed)
        std::memcpy(destination, units.data(), needed);
    return true;
}

bool EditboxTextItem::readFromBuffer(const void* source, std::size_t length, std::size_t& used)
{
    used = 2;
    if (length < 2)
        return false;
    std::uint16_t unit = 0;
    std::memcpy(&unit, source, 2);
    d_text += static_cast<utf32>(unit);
    return true;
}

std::string EditboxTextItem::getNarrowText() const { return fromCEGUIString(d_text); }
}  // namespace CEGUI
