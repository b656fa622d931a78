#pragma once
// A font of fixed glyphs on two declared page textures, made by a font manager that
// knows the kind "fake".
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/OgreFontTexture.h"

#include <OgreTexture.h>
#include <OgreTextureManager.h>

namespace FontTest
{
using Ogre::TOgreName;

// A page texture of the rendering core, declared only.
class PageTexture : public Ogre::OgreFontTexture
{
public:
    explicit PageTexture(const Ogre::TexturePtr& texture) : OgreFontTexture(TOgreName(texture->getName()))
    {
        mTexture = texture;
    }
    ~PageTexture() override { mTexture.reset(); }
};

// Glyphs a, b and line feeds on page A, c on page B: 10 x 20, advance 10, line height 20.
class FakeFont : public Ogre::Font
{
public:
    using Font::Font;
    Ogre::FontTexturePtr pageA, pageB;
    float getBoxTop() const override { return 20; }
    float getBoxBottom() const override { return 0; }
    float getLineHeight() const override { return 20; }
    std::uint16_t getFirstChar() const override { return 'a'; }
    std::uint16_t getLastChar() const override { return 'c'; }
    bool getGlyph(std::uint16_t code, GlyphRecord& out) override
    {
        if (code < 'a' || code > 'c')
            return false;
        const int slot = code - 'a';
        out.code = code;
        out.x = 0;
        out.y = 0;
        out.advance = 10;
        out.height = 20;
        out.left = 10 * slot;
        out.top = 0;
        out.right = out.left + 10;
        out.bottom = 20;
        out.texture = code == 'c' ? pageB : pageA;
        return true;
    }

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
};

class TestFontManager : public Ogre::FontManager
{
protected:
    Ogre::Ext::Resource* createImpl(const TOgreName& name, Ogre::ResourceHandle handle, bool manual,
                                    Ogre::ManualResourceLoader* loader, const Ogre::NameValuePairList* params) override
    {
        if (params && params->count("type") && params->at("type") == "fake")
            return new FakeFont(this, name, handle);
        return FontManager::createImpl(name, handle, manual, loader, params);
    }
};

} // namespace FontTest

namespace FontTest
{
inline Ogre::TexturePtr declarePage(const char* name)
{
    Ogre::TexturePtr texture =
        Ogre::TextureManager::getSingleton().create(name, Ogre::RGN_DEFAULT).staticCast<Ogre::Texture>();
    texture->setWidth(512);
    texture->setHeight(512);
    return texture;
}

// A fake font of that name in the manager, its glyphs on two declared pages.
inline FakeFont* addFakeFont(Ogre::FontManager& fonts, const char* name)
{
    Ogre::NameValuePairList params{{"type", "fake"}};
    auto* font = static_cast<FakeFont*>(fonts.create(TOgreName(name), false, nullptr, &params).get());
    font->pageA = Ogre::FontTexturePtr(new PageTexture(declarePage("pageA")));
    font->pageB = Ogre::FontTexturePtr(new PageTexture(declarePage("pageB")));
    return font;
}
} // namespace FontTest
