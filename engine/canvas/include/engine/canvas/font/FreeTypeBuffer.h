#pragma once
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/core/memory/AllocatedObject.h"

#include <OgreColourValue.h>
#include <OgreImage.h>

#include <cstdint>

namespace Ogre
{
// How a glyph's colour combines with the canvas pixels under it.
enum FontBlendMode : std::int32_t
{
    FBM_REPLACE = 0,
    FBM_REPLACE_DOUBLE = 1,
    FBM_ADD = 2,
    FBM_SUBTRACT = 3,
    FBM_MODULATE = 4,
    FBM_BLEND = 5,
    FBM_BLEND_DOUBLE = 6,
};

// The glyph canvas of a logical font: an image four glyph cells wide and high with the
// pen origin one cell in, the box of everything drawn since the last clear, where the
// glyph image is placed from, and the pen advance.
class FreeTypeBuffer : public Ext::GeneralAllocatedObject
{
public:
    struct InkBox
    {
        std::int16_t minX, minY, maxX, maxY, width, height;
    };
    struct Placement
    {
        std::int16_t left, top;
    };

    FreeTypeBuffer(std::int16_t cellWidth, std::int16_t cellHeight);
    virtual ~FreeTypeBuffer();
    FreeTypeBuffer(const FreeTypeBuffer&) = delete;
    FreeTypeBuffer& operator=(const FreeTypeBuffer&) = delete;

    void clear(const ColourValue& colour);
    // The bitmap's top-left lands at (x, y - rows) from the origin. A bitmap that leaves
    // the image raises the rendering error and writes nothing.
    void bltFromBitmap(const FT_Bitmap_& bitmap, FontBlendMode mode, const ColourValue& colour, std::int16_t x,
                       std::int16_t y);
    // One scan line of spans (FreeType's y counts upward) lands at row y - scanLine.
    // Never throws, as FreeType calls it: false, and nothing written, when the line
    // leaves the image; the caller raises the overflow once FreeType has returned.
    bool bltFromFreeType(const ColourValue& colour, int scanLine, int count, const FT_Span_* spans, FontBlendMode mode,
                         std::int16_t x, std::int16_t y);
    // The rendering error of a scan line outside the image.
    [[noreturn]] static void raiseSpanOverflow();

    // The ink as a pixel box over the image.
    PixelBox getInkPixelBox() const;
    const InkBox& getInkBox() const { return mInk; }
    const Placement& getPlacement() const { return mPlacement; }
    void setPlacement(std::int16_t left, std::int16_t top) { mPlacement = {left, top}; }
    float getAdvanceX() const { return mAdvanceX; }
    float getAdvanceY() const { return mAdvanceY; }
    void setAdvance(float x, float y)
    {
        mAdvanceX = x;
        mAdvanceY = y;
    }
    std::int16_t getOriginX() const { return mOriginX; }
    std::int16_t getOriginY() const { return mOriginY; }
    const Image& getImage() const { return mImage; }
    // The pixel at image coordinates, unpacked.
    ColourValue getPixel(int x, int y) const;

private:
    void growInk(int minX, int minY, int maxX, int maxY);
    void blendPixel(int imageX, int imageY, const ColourValue& source, FontBlendMode mode, ColourValue fallback);

    Image mImage;
    std::uint8_t* mPixels = nullptr;
    std::int16_t mOriginX = 0;
    std::int16_t mOriginY = 0;
    InkBox mInk{};
    Placement mPlacement{};
    float mAdvanceX = 0;
    float mAdvanceY = 0;
};
} // namespace Ogre
