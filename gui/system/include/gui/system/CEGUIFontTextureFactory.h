#pragma once
// Makes the engine font system's glyph pages as CEGUIOgreFontTexture while the GUI runs.
#include "engine/canvas/font/IFontTextureFactory.h"

namespace Ogre {

class CEGUIFontTextureFactory : public IFontTextureFactory
{
public:
    // One at a time; a second one is a programming error.
    CEGUIFontTextureFactory();
    ~CEGUIFontTextureFactory() override;
    static CEGUIFontTextureFactory* getSingletonPtr();

    const TOgreName& getName() const override { return mName; }
    // Null (nothing left over) when the page cannot be made.
    IFontTexture* createTexture(const TOgreName& name, std::int16_t width, std::int16_t height, PixelFormat format,
                                IFontBuffer* owner) override;
    void destroyTexture(IFontTexture* texture) override;

private:
    TOgreName mName;
};

}  // namespace Ogre
