#include "engine/canvas/font/MemoryFontTexture.h"

#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/EngineMemory.h"

#include <OgrePixelFormat.h>

#include <algorithm>
#include <cstring>

namespace Ogre
{
MemoryFontTexture::~MemoryFontTexture()
{
    if (mPixels)
        engineFree(mPixels);
}

bool MemoryFontTexture::initialise(std::int16_t width, std::int16_t height, PixelFormat format)
{
    if (mPixels)
        return true;
    mWidth = width;
    mHeight = height;
    mFormat = format;
    mSize = static_cast<std::uint32_t>(PixelUtil::getMemorySize(width, height, 1, format));
    mPixels = static_cast<std::uint8_t*>(engineMalloc(std::max<std::uint32_t>(mSize, 1)));
    if (!mPixels)
        return false;
    std::memset(mPixels, 0, mSize);
    return true;
}

void MemoryFontTexture::checkBox(const Box& box, const char* source) const
{
    if (box.right > static_cast<std::uint32_t>(mWidth) || box.bottom > static_cast<std::uint32_t>(mHeight))
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      FreeTypeLogicalFont::renderErrorText("缓存溢出"), source);
}

PixelBox MemoryFontTexture::boxOver(const Box& box) const
{
    const std::uint32_t right = std::min<std::uint32_t>(box.right, mWidth);
    const std::uint32_t bottom = std::min<std::uint32_t>(box.bottom, mHeight);
    const std::uint32_t left = std::min(box.left, right);
    const std::uint32_t top = std::min(box.top, bottom);
    PixelBox result(Box(left, top, 0, right, bottom, 1), mFormat, mPixels);
    result.rowPitch = mWidth;
    result.slicePitch = static_cast<std::uint32_t>(mWidth) * mHeight;
    return result;
}

const PixelBox& MemoryFontTexture::lock(const Box& box)
{
    checkBox(box, "MemoryFontTexture::lock");
    mLockBox = boxOver(box);
    return mLockBox;
}

void MemoryFontTexture::blitFromMemory(const PixelBox& source)
{
    blitFromMemory(source, Box(0, 0, 0, mWidth, mHeight, 1));
}

void MemoryFontTexture::blitFromMemory(const PixelBox& source, const Box& destination)
{
    checkBox(destination, "MemoryFontTexture::blitFromMemory");
    if (!mPixels)
        return;
    PixelUtil::bulkPixelConversion(source, boxOver(destination));
}

void MemoryFontTexture::blitToMemory(const PixelBox& destination)
{
    blitToMemory(Box(0, 0, 0, mWidth, mHeight, 1), destination);
}

void MemoryFontTexture::blitToMemory(const Box& source, const PixelBox& destination)
{
    checkBox(source, "MemoryFontTexture::blitToMemory");
    if (!mPixels)
        return;
    PixelUtil::bulkPixelConversion(boxOver(source), destination);
}

void MemoryFontTexture::fill(const ColourValue& colour, const Box& box)
{
    checkBox(box, "MemoryFontTexture::blitToMemory");
    if (!mPixels)
        return;
    const std::size_t bytes = PixelUtil::getNumElemBytes(mFormat);
    for (std::uint32_t y = box.top; y < box.bottom && y < static_cast<std::uint32_t>(mHeight); ++y)
        for (std::uint32_t x = box.left; x < box.right && x < static_cast<std::uint32_t>(mWidth); ++x)
            PixelUtil::packColour(colour, mFormat, mPixels + (y * static_cast<std::size_t>(mWidth) + x) * bytes);
}

void MemoryFontTexture::readData(std::size_t offset, std::size_t length, void* destination) const
{
    if (offset > mSize || length > mSize - offset)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      FreeTypeLogicalFont::renderErrorText("缓存溢出"), "MemoryFontTexture::readData");
    if (length)
        std::memcpy(destination, mPixels + offset, length);
}

void MemoryFontTexture::writeData(std::size_t offset, std::size_t length, const void* source)
{
    if (offset > mSize || length > mSize - offset)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      FreeTypeLogicalFont::renderErrorText("缓存溢出"), "MemoryFontTexture::writeData");
    if (length)
        std::memcpy(mPixels + offset, source, length);
}
} // namespace Ogre
