#pragma once
#include "engine/canvas/font/IFontTexture.h"

namespace Ogre
{
// A glyph page's pixels in main memory, from the engine allocator.
class MemoryFontTexture : public IFontTexture
{
    OGRE_DECLARE_CLASS(MemoryFontTexture)
public:
    explicit MemoryFontTexture(const TOgreName& name = TOgreName()) : IFontTexture(name) {}
    ~MemoryFontTexture() override;

    // Allocates zero-filled pixels once; a second call does nothing. False when the
    // memory cannot be had.
    bool initialise(std::int16_t width, std::int16_t height, PixelFormat format);

    std::int32_t getWidth() const override { return mWidth; }
    std::int32_t getHeight() const override { return mHeight; }
    PixelFormat getFormat() const override { return mFormat; }
    std::uint32_t getSize() const override { return mSize; }
    void blitFromMemory(const PixelBox& source) override;
    void blitFromMemory(const PixelBox& source, const Box& destination) override;
    void blitToMemory(const PixelBox& destination) override;
    void blitToMemory(const Box& source, const PixelBox& destination) override;

    // The region of the box over the pixels; raises the overflow error for a box past
    // the texture.
    const PixelBox& lock(const Box& box);
    void fill(const ColourValue& colour, const Box& box);
    void readData(std::size_t offset, std::size_t length, void* destination) const;
    void writeData(std::size_t offset, std::size_t length, const void* source);
    const std::uint8_t* getPixels() const { return mPixels; }

private:
    void checkBox(const Box& box, const char* source) const;
    PixelBox boxOver(const Box& box) const;

    PixelFormat mFormat = PF_UNKNOWN;
    std::uint32_t mSize = 0;
    std::int16_t mWidth = 0;
    std::int16_t mHeight = 0;
    PixelBox mLockBox;
    std::uint8_t* mPixels = nullptr;
};
} // namespace Ogre
