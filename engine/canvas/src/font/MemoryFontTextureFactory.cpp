#include "engine/canvas/font/MemoryFontTextureFactory.h"

#include "engine/canvas/font/MemoryFontTexture.h"

namespace Ogre
{
MemoryFontTextureFactory::MemoryFontTextureFactory() : mName("MemoryFontTexture") {}

IFontTexture* MemoryFontTextureFactory::createTexture(const TOgreName& name, std::int16_t width, std::int16_t height,
                                                      PixelFormat format, IFontBuffer*)
{
    auto* texture = new MemoryFontTexture(name);
    if (!texture->initialise(width, height, format))
    {
        delete texture;
        return nullptr;
    }
    return texture;
}

void MemoryFontTextureFactory::destroyTexture(IFontTexture* texture)
{
    delete texture;
}
} // namespace Ogre
