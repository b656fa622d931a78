#include "engine/canvas/font/OgreFontTextureFactory.h"

#include "engine/canvas/font/OgreFontTexture.h"
#include "engine/core/log/EngineLog.h"

#include <OgreException.h>

namespace Ogre
{
OgreFontTextureFactory::OgreFontTextureFactory() : mName("OgreFontTexture") {}

IFontTexture* OgreFontTextureFactory::createTexture(const TOgreName& name, std::int16_t width, std::int16_t height,
                                                    PixelFormat format, IFontBuffer* owner)
{
    auto* texture = new OgreFontTexture(name, owner);
    bool made = false;
    try
    {
        made = texture->initialise(width, height, format);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "OgreFontTexture " + name.toString() + ": " + e.getDescription());
    }
    if (!made)
    {
        delete texture;
        return nullptr;
    }
    return texture;
}

void OgreFontTextureFactory::destroyTexture(IFontTexture* texture)
{
    delete texture;
}
} // namespace Ogre
