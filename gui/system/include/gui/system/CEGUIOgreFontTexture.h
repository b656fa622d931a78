#pragma once
// A glyph page of the engine's font system that the GUI can draw from: the page's
// texture of the rendering core, wrapped once in a GUI texture.
#include "engine/canvas/font/OgreFontTexture.h"

namespace CEGUI {
class Texture;
}

namespace Ogre {

class CEGUIOgreFontTexture : public OgreFontTexture
{
public:
    static const char* const kClassName;  // "CEGUIOgreFontTexture"

    explicit CEGUIOgreFontTexture(const TOgreName& name = TOgreName(), IFontBuffer* owner = nullptr);
    ~CEGUIOgreFontTexture() override;

    // The page's texture, then its GUI texture (needs the GUI's OGRE renderer).
    bool initialise(std::int16_t width, std::int16_t height, PixelFormat format) override;

    CEGUI::Texture* getGuiTexture() const { return mGuiTexture; }

private:
    void releaseGuiTexture();
    CEGUI::Texture* mGuiTexture = nullptr;
};

}  // namespace Ogre
