#include "gui/system/CEGUIOgreFontTexture.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <atomic>
#include <string>

namespace Ogre {
namespace {
CEGUI::OgreRenderer* guiRenderer()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? dynamic_cast<CEGUI::OgreRenderer*>(system->getRenderer()) : nullptr;
}
}  // namespace

const char* const CEGUIOgreFontTexture::kClassName = "CEGUIOgreFontTexture";

CEGUIOgreFontTexture::CEGUIOgreFontTexture(const TOgreName& name, IFontBuffer* owner) : OgreFontTexture(name, owner)
{
}

CEGUIOgreFontTexture::~CEGUIOgreFontTexture()
{
    releaseGuiTexture();
}

bool CEGUIOgreFontTexture::initialise(std::int16_t width, std::int16_t height, PixelFormat format)
{
    if (!OgreFontTexture::initialise(width, height, format))
        return false;
    if (mGuiTexture || !getTexture())
        return true;
    CEGUI::OgreRenderer* renderer = guiRenderer();
    if (!renderer) {
        // Pages made without a GUI still serve the engine's own text.
        return true;
    }
    static std::atomic<unsigned> serial{0};
    const std::string name = "FontPage/" + getTexture()->getName() + "/" + std::to_string(++serial);
    TexturePtr texture = getTexture();
    mGuiTexture = &renderer->createTexture(name, texture, false);
    return true;
}

void CEGUIOgreFontTexture::releaseGuiTexture()
{
    if (!mGuiTexture)
        return;
    if (CEGUI::OgreRenderer* renderer = guiRenderer())
        renderer->destroyTexture(*mGuiTexture);
    mGuiTexture = nullptr;
}

}  // namespace Ogre
