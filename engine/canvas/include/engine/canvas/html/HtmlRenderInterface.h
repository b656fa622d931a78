#pragma once
#include "engine/canvas/html/HtmlColour.h"

#include <string>

namespace Ogre
{
class HtmlCell;
class TagBase;

// Everything a document measures or draws goes through this interface, so one
// document can be shown by the GUI or on a canvas. Positions are document pixels.
class HtmlRenderInterface
{
public:
    virtual ~HtmlRenderInterface() = default;
    virtual void getImageSize(const std::u16string& image, int& width, int& height) = 0;
    virtual void measureText(const std::u16string& font, const std::u16string& text, int& width, int& height) = 0;
    virtual int getFontHeight(const std::u16string& font) = 0;
    // The number of leading characters that fit in the width; 0 means the text cannot
    // be split. The whole text is never measured.
    virtual void fitText(const std::u16string& font, const std::u16string& text, int width, int& count);
    // The cell of a tag only this kind of host can show; null when it has none.
    virtual HtmlCell* createCell(TagBase* tag) = 0;
    virtual void drawImage(const std::u16string& image, int x, int y, int width, int height, float leftU, float topV,
                           float rightU, float bottomV) = 0;
    virtual void fillRect(int x, int y, int width, int height, const HtmlColour& colour);
    virtual void drawText(const std::u16string& text, int x, int y, int width, int height, const std::u16string& font,
                          const HtmlColour& colour, int size) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, const HtmlColour& colour);
    virtual HtmlColour getLinkPressedColour() { return HtmlColour::white(); }
    virtual HtmlColour getLinkHoverColour() { return HtmlColour::white(); }
    virtual bool drawsLinkUnderline() { return true; }
};
} // namespace Ogre
