#pragma once
#include "engine/canvas/font/IFontTexture.h"

#include <OgreResource.h>
#include <OgreTexture.h>

namespace Ogre
{
class IFontBuffer;

// A glyph page (or an image font's picture) as a texture of the rendering core. With a
// page it is a manual texture refilled from the page after a reload; without one it
// loads the image of its own name.
class OgreFontTexture : public IFontTexture, public ManualResourceLoader
{
    OGRE_DECLARE_CLASS(OgreFontTexture)
public:
    explicit OgreFontTexture(const TOgreName& name = TOgreName(), IFontBuffer* owner = nullptr);
    ~OgreFontTexture() override;

    // True when a texture of the rendering core results.
    virtual bool initialise(std::int16_t width, std::int16_t height, PixelFormat format);
    // Drops the texture; a manual one is also removed from the texture manager.
    void release();

    std::int32_t getWidth() const override { return mWidth; }
    std::int32_t getHeight() const override { return mHeight; }
    PixelFormat getFormat() const override { return mFormat; }
    std::uint32_t getSize() const override { return mSize; }
    void blitFromMemory(const PixelBox& source) override;
    void blitFromMemory(const PixelBox& source, const Box& destination) override;
    void blitToMemory(const PixelBox& destination) override;
    void blitToMemory(const Box& source, const PixelBox& destination) override;

    // A reload after a lost device: resources again, and the page refills it.
    void loadResource(Resource* resource) override;

    const TexturePtr& getTexture() const { return mTexture; }
    IFontBuffer* getOwner() const { return mOwner; }

protected:
    std::uint32_t mSize = 0;
    TexturePtr mTexture;
    std::int16_t mWidth = 0;
    std::int16_t mHeight = 0;
    PixelFormat mFormat = PF_UNKNOWN;
    IFontBuffer* mOwner = nullptr;
};
} // namespace Ogre
