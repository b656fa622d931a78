#pragma once
#include "engine/canvas/html/HtmlCell.h"

namespace Ogre
{
class TagFont;
class TagText;

// A run of text in one font; a run wider than its line splits at the most characters
// that fit, which suits ideographic and Latin text alike.
class HtmlCellText : public HtmlCell
{
public:
    HtmlCellText(TagText* tag, TagA* link, TagFont* font, HtmlRenderInterface* renderer, const std::u16string& text);

    void draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom) override;
    void layout(int width, bool wrap, int filterMask) override;
    int getMinExtent() const override { return 0; }
    bool hasText() const override { return true; }
    bool splitToWidth(int width) override;
    TagBase* getTag() const override;

    // Width and height from the render interface.
    void measure();
    const std::u16string& getText() const { return mText; }
    TagFont* getFont() const { return mFont; }

private:
    // Keeps the first count characters; the rest goes to a new cell right after this one.
    void splitAt(int count, int width);

    TagText* mTag;
    std::u16string mText;
    TagFont* mFont;
    HtmlRenderInterface* mRenderer;
};
} // namespace Ogre
