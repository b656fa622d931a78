#include "engine/canvas/font/FreeTypeBuffer.h"

#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/EngineMemory.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_IMAGE_H

#include <algorithm>
#include <limits>

namespace Ogre
{
namespace
{
constexpr std::int16_t INK_EMPTY = std::numeric_limits<std::int16_t>::max();

ColourValue combine(const ColourValue& s, const ColourValue& d, FontBlendMode mode, const ColourValue& fallback)
{
    switch (mode)
    {
    case FBM_REPLACE:
        return s;
    case FBM_REPLACE_DOUBLE:
        return ColourValue(s.r, s.g, s.b, 2 * s.a);
    case FBM_ADD:
        return ColourValue(s.r + d.r, s.g + d.g, s.b + d.b, s.a + d.a);
    case FBM_SUBTRACT:
        return ColourValue(d.r - s.r, d.g - s.g, d.b - s.b, d.a - s.a);
    case FBM_MODULATE:
        return ColourValue(s.r * d.r, s.g * d.g, s.b * d.b, s.a * d.a);
    case FBM_BLEND:
    case FBM_BLEND_DOUBLE:
    {
        const float k = mode == FBM_BLEND_DOUBLE ? 2 * s.a : s.a;
        return ColourValue(k * s.r + (1 - k) * d.r, k * s.g + (1 - k) * d.g, k * s.b + (1 - k) * d.b,
                           std::min(d.a + k, 1.0f));
    }
    }
    return fallback;
}

ColourValue clamped(ColourValue c)
{
    c.saturate();
    return c;
}
} // namespace

FreeTypeBuffer::FreeTypeBuffer(std::int16_t cellWidth, std::int16_t cellHeight)
    : mOriginX(std::max<std::int16_t>(cellWidth, 0)), mOriginY(std::max<std::int16_t>(cellHeight, 0))
{
    const std::uint32_t width = 4u * mOriginX;
    const std::uint32_t height = 4u * mOriginY;
    const std::size_t bytes = std::max<std::size_t>(PixelUtil::getMemorySize(width, height, 1, PF_A4R4G4B4), 2);
    mPixels = static_cast<std::uint8_t*>(engineMalloc(bytes));
    mImage.loadDynamicImage(mPixels, width, height, 1, PF_A4R4G4B4, false);
    clear(ColourValue(1, 1, 1, 0));
}

FreeTypeBuffer::~FreeTypeBuffer()
{
    engineFree(mPixels);
}

void FreeTypeBuffer::clear(const ColourValue& colour)
{
    mInk = {INK_EMPTY, INK_EMPTY, 0, 0, 0, 0};
    mPlacement = {INK_EMPTY, INK_EMPTY};
    mAdvanceX = mAdvanceY = 0;
    std::uint16_t packed = 0;
    PixelUtil::packColour(colour, PF_A4R4G4B4, &packed);
    auto* pixels = reinterpret_cast<std::uint16_t*>(mPixels);
    std::fill(pixels, pixels + mImage.getWidth() * mImage.getHeight(), packed);
}

void FreeTypeBuffer::growInk(int minX, int minY, int maxX, int maxY)
{
    mInk.minX = static_cast<std::int16_t>(std::min<int>(mInk.minX, minX));
    mInk.minY = static_cast<std::int16_t>(std::min<int>(mInk.minY, minY));
    mInk.maxX = static_cast<std::int16_t>(std::max<int>(mInk.maxX, maxX));
    mInk.maxY = static_cast<std::int16_t>(std::max<int>(mInk.maxY, maxY));
    mInk.width = static_cast<std::int16_t>(std::max(0, mInk.maxX - mInk.minX));
    mInk.height = static_cast<std::int16_t>(std::max(0, mInk.maxY - mInk.minY));
    mPlacement.left = static_cast<std::int16_t>(std::min<int>(mPlacement.left, minX));
    mPlacement.top = static_cast<std::int16_t>(std::min<int>(mPlacement.top, minY));
}

void FreeTypeBuffer::blendPixel(int imageX, int imageY, const ColourValue& source, FontBlendMode mode,
                                ColourValue fallback)
{
    std::uint8_t* pixel = mPixels + (static_cast<std::size_t>(imageY) * mImage.getWidth() + imageX) * 2;
    ColourValue destination;
    PixelUtil::unpackColour(&destination, PF_A4R4G4B4, pixel);
    PixelUtil::packColour(clamped(combine(source, destination, mode, fallback)), PF_A4R4G4B4, pixel);
}

ColourValue FreeTypeBuffer::getPixel(int x, int y) const
{
    ColourValue result;
    PixelUtil::unpackColour(&result, PF_A4R4G4B4, mPixels + (static_cast<std::size_t>(y) * mImage.getWidth() + x) * 2);
    return result;
}

void FreeTypeBuffer::bltFromBitmap(const FT_Bitmap& bitmap, FontBlendMode mode, const ColourValue& colour,
                                   std::int16_t x, std::int16_t y)
{
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    const int left = mOriginX + x;
    const int top = mOriginY + y - rows;
    const int imageWidth = static_cast<int>(mImage.getWidth());
    const int imageHeight = static_cast<int>(mImage.getHeight());
    if (left < 0 || top < 0 || left + width > imageWidth || top + rows > imageHeight)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      FreeTypeLogicalFont::renderErrorText(
                          "待写入的文字大小大于当前图片缓冲区大小，待写入的图片大小" + std::to_string(width) + "x" +
                          std::to_string(rows) + "，图片缓冲区大小：" + std::to_string(imageWidth) + "x" +
                          std::to_string(imageHeight)),
                      "FreeTypeLogicalFont::bltFromBitmap");
    growInk(x, y - rows, x + width, y);
    for (int r = 0; r < rows; ++r)
    {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
        for (int c = 0; c < width; ++c)
        {
            float coverage = colour.a;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                coverage = row[c] / 255.0f;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                coverage = (row[c / 8] & (0x80 >> (c % 8))) ? 1.0f : 0.0f;
            blendPixel(left + c, top + r, ColourValue(colour.r, colour.g, colour.b, coverage), mode,
                       ColourValue(1, 0, 0, 1));
        }
    }
}

bool FreeTypeBuffer::bltFromFreeType(const ColourValue& colour, int scanLine, int count, const FT_Span* spans,
                                     FontBlendMode mode, std::int16_t x, std::int16_t y)
{
    if (count <= 0)
        return true;
    const int row = y - scanLine;
    const int imageY = mOriginY + row;
    const int firstX = x + spans[0].x;
    const int lastX = x + spans[count - 1].x + spans[count - 1].len;
    if (imageY < 0 || imageY >= static_cast<int>(mImage.getHeight()) || mOriginX + firstX < 0 ||
        mOriginX + lastX > static_cast<int>(mImage.getWidth()))
        return false;
    growInk(firstX, row, lastX, row + 1);
    for (int i = 0; i < count; ++i)
    {
        const float coverage = spans[i].coverage / 255.0f;
        const ColourValue source(colour.r, colour.g, colour.b, coverage);
        for (int p = 0; p < spans[i].len; ++p)
        {
            const int imageX = mOriginX + x + spans[i].x + p;
            // Spans of one line come sorted, but a stray one never writes outside.
            if (imageX >= 0 && imageX < static_cast<int>(mImage.getWidth()))
                blendPixel(imageX, imageY, source, mode, ColourValue(1, 1, 1, 1));
        }
    }
    return true;
}

void FreeTypeBuffer::raiseSpanOverflow()
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, FreeTypeLogicalFont::renderErrorText("缓存溢出"),
                  "FreeTypeLogicalFont::bltFromFreeType");
}

PixelBox FreeTypeBuffer::getInkPixelBox() const
{
    if (mInk.width == 0 || mInk.height == 0)
        return PixelBox(0, 0, 1, PF_A4R4G4B4, mPixels);
    PixelBox box(mInk.width, mInk.height, 1, PF_A4R4G4B4,
                 mPixels + (static_cast<std::size_t>(mOriginY + mInk.minY) * mImage.getWidth() + mOriginX + mInk.minX) * 2);
    box.rowPitch = mImage.getWidth();
    box.slicePitch = mImage.getWidth() * mImage.getHeight();
    return box;
}
} // namespace Ogre
