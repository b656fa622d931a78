#pragma once
// Starts and stops the GUI on CEGUI's OGRE renderer: the System over our resource
// provider with the log "log/cegui.log", the engine-font fonts, the glyph-page factory,
// the device-restore repaint, the texture loader, the GUI's frame hooks and its plug-in.
#include <CEGUI/String.h>

namespace Ogre {
class RenderTarget;
}

namespace CEGUI {
class FontSystemFactory;
class OgreRenderer;
class TargetRoot;

namespace Ext {

class OgreRenderer
{
public:
    static const char* const kLogFile;  // "log/cegui.log"

    // The renderer made for a render target, given to the start; throws
    // InvalidRequestException when a System already exists.
    static CEGUI::OgreRenderer& bootstrapSystem(CEGUI::OgreRenderer& renderer);
    // Makes the renderer for the target, then bootstrapSystem.
    static CEGUI::OgreRenderer& bootstrapSystem(Ogre::RenderTarget& target);
    // Undoes the start in reverse; throws InvalidRequestException without a System.
    static void destroySystem();

    static FontSystemFactory* getFontSystemFactory();
    // Draws the GUI at the end of each frame; starts on.
    static void setRenderingEnabled(bool enabled);
};

}  // namespace Ext
}  // namespace CEGUI
