#include "gui/system/CEGUIFontTextureFactory.h"

#include "gui/system/CEGUIOgreFontTexture.h"
#include "engine/core/log/EngineLog.h"

#include <OgreException.h>

#include <cassert>

namespace Ogre {
namespace {
CEGUIFontTextureFactory* g_factory = nullptr;
}

CEGUIFontTextureFactory::CEGUIFontTextureFactory() : mName(CEGUIOgreFontTexture::kClassName)
{
    assert(!g_factory);
    g_factory = this;
}

CEGUIFontTextureFactory::~CEGUIFontTextureFactory()
{
    if (g_factory == this)
        g_factory = nullptr;
}

CEGUIFontTextureFactory* CEGUIFontTextureFactory::getSingletonPtr()
{
    return g_factory;
}

IFontTexture* CEGUIFontTextureFactory::createTexture(const TOgreName& name, std::int16_t width, std::int16_t height,
                                                     PixelFormat format, IFontBuffer* owner)
{
    auto* texture = new CEGUIOgreFontTexture(name, owner);
    bool made = false;
    try {
        made = texture->initialise(width, height, format);
    } catch (const Exception& e) {
        engineLog(ENGINE_LOG_ERROR, "CEGUIOgreFontTexture " + name.toString() + ": " + e.getDescription());
    }
    if (!made) {
        delete texture;
        return nullptr;
    }
    return texture;
}

void CEGUIFontTextureFactory::destroyTexture(IFontTexture* texture)
{
    delete texture;
}

}  // namespace Ogre
