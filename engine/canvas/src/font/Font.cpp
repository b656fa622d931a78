#include "engine/canvas/font/Font.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/OgreFontTexture.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"

#include <set>

namespace Ogre
{
Font::Font(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle)
    : Ext::Resource(creator, name, handle)
{
}

Font::~Font()
{
    mAsciiFont.reset();
}

void Font::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("Font")))
        return;
    auto* set = new PropertySet(TOgreName("Font"), TOgreName("Resource"));
    set->addProperty(new NameProperty(NodePropertySetBuilder::offsetOf(&Font::mAsciiFontName), sizeof(TOgreName), 0,
                                      TOgreName("asciiFontName"), "当渲染Ascii字符时使用这个字体", TOgreName()));
    system->registerPropertySet(set);
}

void Font::preLoadImpl()
{
    if (mAsciiFontName.isNone())
        return;
    FontManager* fonts = FontManager::getSingletonPtr();
    FontPtr found = fonts ? fonts->getFont(mAsciiFontName) : FontPtr();
    // A chain that leads back here would load this font from its own load.
    std::set<const Font*> seen{this};
    for (Font* link = found.get(); link; )
    {
        if (!seen.insert(link).second)
        {
            engineLog(ENGINE_LOG_ERROR, "字体" + getName().toString() + "的asciiFontName构成循环，不使用" +
                                            mAsciiFontName.toString());
            found.reset();
            break;
        }
        link = fonts && !link->mAsciiFontName.isNone() ? fonts->getFont(link->mAsciiFontName).get() : nullptr;
    }
    if (found != mAsciiFont)
        mAsciiFont = found;
    if (mAsciiFont)
        mAsciiFont->load();
}

void Font::postUnloadImpl()
{
    mAsciiFont.reset();
}

void Font::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource*, int depth)
{
    if (!visitor || mAsciiFontName.isNone())
        return;
    FontManager* fonts = FontManager::getSingletonPtr();
    if (FontPtr ascii = fonts ? fonts->getFont(mAsciiFontName) : FontPtr())
        if (ascii.get() != this)
            ascii->visitReferences(visitor, this, depth + 1);
}

Font* Font::asciiChainEnd()
{
    std::set<const Font*> seen;
    Font* font = this;
    while (font->mAsciiFont && seen.insert(font).second)
        font = font->mAsciiFont.get();
    return font;
}

bool Font::findGlyph(std::uint16_t code, GlyphRecord& out)
{
    if (code < 128)
        return asciiChainEnd()->getGlyph(code, out);
    return getGlyph(code, out);
}

TexturePtr Font::getGlyphTexture(const GlyphRecord& record)
{
    if (const OgreFontTexture* texture = OgreFontTexture::castFrom(record.texture.get()))
        return texture->getTexture();
    return TexturePtr();
}

void Font::forEachGlyph(const std::u16string& text, GlyphCallback& callback)
{
    float pen = 0;
    for (char16_t unit : text)
    {
        GlyphRecord record;
        const bool found = (unit < 128 && mAsciiFont) ? findGlyph(unit, record) : getGlyph(unit, record);
        if (!found)
            continue;
        record.x += pen;
        callback.onGlyph(record);
        pen += record.advance;
    }
}
} // namespace Ogre
