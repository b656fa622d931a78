#include "gui/system/FontSystemFont.h"

#include "gui/bridge/GuiString.h"
#include "gui/system/CEGUIOgreFontTexture.h"
#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontManager.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <OgreTexture.h>

namespace CEGUI {
namespace {
// GUI textures over the rendering core's page textures that are no CEGUIOgreFontTexture.
std::map<Ogre::Texture*, Texture*>& foreignPages()
{
    static std::map<Ogre::Texture*, Texture*> pages;
    return pages;
}

Texture* pageTexture(const Ogre::Font::GlyphRecord& record)
{
    if (auto* page = dynamic_cast<Ogre::CEGUIOgreFontTexture*>(record.texture.get())) {
        if (page->getGuiTexture())
            return page->getGuiTexture();
    }
    Ogre::TexturePtr texture = Ogre::Font::getGlyphTexture(record);
    if (!texture)
        return nullptr;
    auto found = foreignPages().find(texture.get());
    if (found != foreignPages().end())
        return found->second;
    auto* renderer = dynamic_cast<OgreRenderer*>(System::getSingleton().getRenderer());
    if (!renderer)
        return nullptr;
    Texture& wrapped = renderer->createTexture("FontPage/" + String(texture->getName()), texture, false);
    foreignPages()[texture.get()] = &wrapped;
    return &wrapped;
}


String groupText(const String& group)
{
    return group.empty() ? String("(Default)") : group;
}
}  // namespace

const String FontSystemFont::kTypeName("FontSystem");

FontSystemFont::FontSystemFont(const String& name, const String& filename, const String& resourceGroup)
    : Font(name, kTypeName, filename, resourceGroup, ASM_Disabled, Sizef(640.0f, 480.0f))
{
}

String FontSystemFont::definitionValue(const XMLAttributes& attributes, const String& name, const String& fallback)
{
    String lower(name);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = lower[0] - 'A' + 'a';
    if (attributes.exists(lower))
        return attributes.getValueAsString(lower);
    if (attributes.exists(name))
        return attributes.getValueAsString(name);
    return fallback;
}

FontSystemFont::FontSystemFont(const XMLAttributes& attributes)
    : Font(definitionValue(attributes, "Name"), definitionValue(attributes, "Type"),
           definitionValue(attributes, "Filename"), definitionValue(attributes, "ResourceGroup"),
           PropertyHelper<bool>::fromString(definitionValue(attributes, "AutoScaled", "false")) ? ASM_Both
                                                                                              : ASM_Disabled,
           Sizef(PropertyHelper<float>::fromString(definitionValue(attributes, "NativeHorzRes", "640")),
                 PropertyHelper<float>::fromString(definitionValue(attributes, "NativeVertRes", "480"))))
{
    updateFont();
}

FontSystemFont::~FontSystemFont()
{
    release();
}

void FontSystemFont::load()
{
    Logger& log = Logger::getSingleton();
    log.logEvent("Started creation of FontSystem Font:");
    log.logEvent("---- CEGUI font name: " + d_name);
    log.logEvent("----     Source file: " + d_filename + " in resource group: " + groupText(d_resourceGroup));
    updateFont();
}

void FontSystemFont::release()
{
    d_cp_map.clear();
    for (BasicImage* image : images_)
        delete image;
    images_.clear();
    engineFont_.reset();
}

void FontSystemFont::releasePageTextures()
{
    System* system = System::getSingletonPtr();
    Renderer* renderer = system ? system->getRenderer() : nullptr;
    for (auto& page : foreignPages()) {
        if (renderer)
            renderer->destroyTexture(*page.second);
    }
    foreignPages().clear();
}

void FontSystemFont::updateFont()
{
    release();
    Ogre::FontManager* fonts = Ogre::FontManager::getSingletonPtr();
    std::shared_ptr<Ogre::Font> font = fonts ? fonts->getFont(Ogre::TOgreName(d_filename.c_str())) : nullptr;
    if (!font)
        CEGUI_THROW(GenericException(toCEGUIString("FontSystemFont::updateFont 无法打开字体 '") + d_filename +
                                     toCEGUIString("'。")));
    font->load();
    engineFont_ = font;
    d_ascender = font->getBoxTop();
    d_descender = font->getBoxBottom();
    d_height = font->getLineHeight();

    // One entry per code of the font's range: availability is the range, images come later.
    const utf32 first = font->getFirstChar();
    const utf32 last = font->getLastChar();
    for (utf32 code = first; code <= last && last >= first; ++code)
        d_cp_map[code] = FontGlyph();
    setMaxCodepoint(last >= first ? last : 0);
}

const FontGlyph* FontSystemFont::findFontGlyph(const utf32 codepoint) const
{
    auto found = d_cp_map.find(codepoint);
    if (found == d_cp_map.end())
        return nullptr;
    FontGlyph& glyph = found->second;
    // Valid marks a code settled: made, or without a glyph in the engine font. A glyph
    // whose page had no texture yet is asked again next time.
    if (!glyph.isValid())
        glyph.setValid(makeGlyph(codepoint, glyph) != GlyphResult::NoPage);
    return glyph.getImage() ? &glyph : nullptr;
}

FontSystemFont::GlyphResult FontSystemFont::makeGlyph(utf32 codepoint, FontGlyph& glyph) const
{
    if (!engineFont_ || codepoint > 0xFFFF)
        return GlyphResult::NoGlyph;
    Ogre::Font::GlyphRecord record;
    if (!engineFont_->findGlyph(static_cast<std::uint16_t>(codepoint), record))
        return GlyphResult::NoGlyph;
    Texture* texture = pageTexture(record);
    if (!texture) {
        if (!pageMissLogged_)
            Logger::getSingleton().logEvent("FontSystemFont: no GUI texture yet for the page of a glyph of " + d_name,
                                            Warnings);
        pageMissLogged_ = true;
        return GlyphResult::NoPage;
    }
    const Rectf area(static_cast<float>(record.left), static_cast<float>(record.top),
                     static_cast<float>(record.right), static_cast<float>(record.bottom));
    // The engine's offsets are from the line's top; CEGUI places images from the baseline.
    const Vector2f offset(record.x, record.y - d_ascender);
    auto* image = new BasicImage(d_name + "/" + PropertyHelper<uint>::toString(codepoint), texture, area, offset,
                                 ASM_Disabled, d_nativeResolution);
    images_.push_back(image);
    glyph.setImage(image);
    glyph.setAdvance(record.advance);
    return GlyphResult::Made;
}

}  // namespace CEGUI
