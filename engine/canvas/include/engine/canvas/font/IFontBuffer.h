#pragma once
#include "engine/canvas/font/IFontTexture.h"
#include "engine/core/memory/AllocatedObject.h"

namespace Ogre
{
// A glyph page: its pixels in main memory and on the device.
class IFontBuffer : public Ext::GeneralAllocatedObject
{
public:
    struct Gap
    {
        std::int16_t x, y;
    };

    virtual ~IFontBuffer() = default;
    virtual void blitFromMemory(const PixelBox& source) = 0;
    virtual void blitFromMemory(const PixelBox& source, const Box& destination) = 0;
    virtual void blitToMemory(const PixelBox& destination) = 0;
    virtual void blitToMemory(const Box& source, const PixelBox& destination) = 0;
    virtual float getWidth() const = 0;
    virtual float getHeight() const = 0;
    virtual PixelFormat getFormat() const = 0;
    virtual Gap getGap() const = 0;
    // Empty when no factory can make one.
    virtual FontTexturePtr getTexture() = 0;
    virtual void notify() = 0;
    virtual void setDirty() = 0;
};
} // namespace Ogre
