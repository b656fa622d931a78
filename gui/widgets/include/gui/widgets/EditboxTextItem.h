#pragma once
// A typed character of an extended edit box, measured and drawn with one font.
#include "gui/widgets/EditboxItem.h"

namespace CEGUI {

class EditboxTextItem : public EditboxItem
{
public:
    explicit EditboxTextItem(const Font* font) : EditboxItem(0), d_font(font) {}

    // Measures the text with the font at scale 1.
    void setText(const String& text);

    void draw(GeometryBuffer& buffer, const Rectf& rect, const ColourRect& colours) const override;
    // Two bytes a UTF-16 code unit.
    bool writeToBuffer(void* destination, std::size_t capacity, std::size_t& needed) const override;
    // Appends one UTF-16 code unit.
    bool readFromBuffer(const void* source, std::size_t length, std::size_t& used) override;
    String getText() const override { return d_text; }
    std::string getNarrowText() const override;
    std::size_t getLength() const override { return d_text.length(); }

private:
    const Font* d_font;
};
}  // namespace CEGUI
