#pragma once
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/sprite/SpriteVertexGroup.h"

#include <cstdint>

namespace Ogre
{
class AxisAlignedBox;
class Font;
class HtmlDocument;
class ICanvas;

// Shows an HTML document on a canvas: its drawing calls append geometry groups to the
// group list of the HTML sprite that draws, at pixels per canvas unit (y flipped up).
class HtmlCanvasRenderer : public HtmlRenderInterface
{
public:
    HtmlCanvasRenderer() = default;
    HtmlCanvasRenderer(float pixelsPerUnitX, float pixelsPerUnitY);

    void getImageSize(const std::u16string& image, int& width, int& height) override;
    void measureText(const std::u16string& font, const std::u16string& text, int& width, int& height) override;
    int getFontHeight(const std::u16string& font) override;
    // Media and effect cells on a canvas come later; inputs have none here.
    HtmlCell* createCell(TagBase* tag) override;
    void drawImage(const std::u16string& image, int x, int y, int width, int height, float leftU, float topV,
                   float rightU, float bottomV) override;
    void fillRect(int x, int y, int width, int height, const HtmlColour& colour) override;
    void drawText(const std::u16string& text, int x, int y, int width, int height, const std::u16string& font,
                  const HtmlColour& colour, int size) override;
    void drawLine(int x1, int y1, int x2, int y2, const HtmlColour& colour) override;

    // Merges the document's extent (from the origin, y down) into the box.
    void getExtentBox(const HtmlDocument& document, AxisAlignedBox& box) const;

    void setGroupList(SpriteVertexGroupList* groups) { mGroups = groups; }
    SpriteVertexGroupList* getGroupList() const { return mGroups; }
    void setOwnerValue(std::int32_t value) { mOwnerValue = value; }
    std::int32_t getOwnerValue() const { return mOwnerValue; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    void setPixelsPerUnit(float x, float y)
    {
        mPixelsPerUnitX = x;
        mPixelsPerUnitY = y;
    }
    float getPixelsPerUnitX() const { return mPixelsPerUnitX; }
    float getPixelsPerUnitY() const { return mPixelsPerUnitY; }
    void setCanvas(ICanvas* canvas) { mCanvas = canvas; }
    ICanvas* getCanvas() const { return mCanvas; }

private:
    // False (logged) when there is nowhere to draw.
    bool canDraw() const;
    // The loaded font of that name; null (logged) when there is none.
    static Font* loadFont(const std::u16string& name);

    SpriteVertexGroupList* mGroups = nullptr;
    std::int32_t mOwnerValue = 0;
    bool mEnabled = true;
    float mPixelsPerUnitX = 0.0f;
    float mPixelsPerUnitY = 0.0f;
    ICanvas* mCanvas = nullptr;
};
} // namespace Ogre
