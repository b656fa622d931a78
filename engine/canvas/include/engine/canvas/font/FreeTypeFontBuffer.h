#pragma once
#include "engine/canvas/font/IFontBuffer.h"
#include "engine/core/memory/STLAllocator.h"

#include <list>

namespace Ogre
{
// A glyph page whose rectangles are handed out by a shelf packer and never given back.
class FreeTypeFontBuffer : public IFontBuffer
{
public:
    // One shelf: the area it may use, how much of its width is taken, its height (0
    // until the first glyph) and the shelves stacked below it.
    struct Line
    {
        std::int16_t left = 0, top = 0, right = 0, bottom = 0;
        std::int16_t used = 0;
        std::int16_t height = 0;
        std::list<Line, STLAllocator<Line>> children;

        bool place(std::int16_t width, std::int16_t height, std::int16_t& x, std::int16_t& y);
    };

    FreeTypeFontBuffer() = default;
    ~FreeTypeFontBuffer() override;

    void blitFromMemory(const PixelBox& source) override;
    void blitFromMemory(const PixelBox& source, const Box& destination) override;
    void blitToMemory(const PixelBox& destination) override;
    void blitToMemory(const Box& source, const PixelBox& destination) override;
    float getWidth() const override { return mWidth; }
    float getHeight() const override { return mHeight; }
    PixelFormat getFormat() const override { return mFormat; }
    Gap getGap() const override { return {mGapX, mGapY}; }
    FontTexturePtr getTexture() override;
    void notify() override {}
    void setDirty() override;

    virtual bool create(PixelFormat format, std::int16_t width, std::int16_t height, std::int16_t gapX,
                        std::int16_t gapY);
    virtual void release();
    virtual void releaseTexture();
    // Reserves the size plus the gap; false when the page has no room.
    virtual bool allocate(std::int16_t width, std::int16_t height, std::int16_t& x, std::int16_t& y);
    virtual void upload();

    bool isCreated() const { return mCreated; }
    bool isDirty() const { return mDirty; }
    const FontTexturePtr& getMemoryTexture() const { return mMemoryTexture; }
    const FontTexturePtr& getDeviceTexture() const { return mDeviceTexture; }

private:
    bool mCreated = false;
    std::int16_t mWidth = 0;
    std::int16_t mHeight = 0;
    bool mDirty = true;
    std::int16_t mGapX = 1;
    std::int16_t mGapY = 1;
    PixelFormat mFormat = PF_A4R4G4B4;
    FontTexturePtr mMemoryTexture;
    FontTexturePtr mDeviceTexture;
    Line mRoot;
};
using FontBufferPtr = Ext::SharedPtr<FreeTypeFontBuffer>;
} // namespace Ogre
