#pragma once
#include "engine/canvas/font/IFontTextureFactory.h"

namespace Ogre
{
// "MemoryFontTexture": textures in main memory.
class MemoryFontTextureFactory : public IFontTextureFactory
{
public:
    MemoryFontTextureFactory();
    const TOgreName& getName() const override { return mName; }
    IFontTexture* createTexture(const TOgreName& name, std::int16_t width, std::int16_t height, PixelFormat format,
                                IFontBuffer* owner) override;
    void destroyTexture(IFontTexture* texture) override;

private:
    TOgreName mName;
};
} // namespace Ogre
