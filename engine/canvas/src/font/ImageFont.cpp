#include "engine/canvas/font/ImageFont.h"

#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/IFontTextureFactory.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/string/StringUtil.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"

#include <OgreStringConverter.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Ogre
{
ImageFont::ImageFont(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle)
    : Font(creator, name, handle)
{
}

ImageFont::~ImageFont()
{
    unload();
    mTexture.release();
    mGlyphs.clear();
}

void ImageFont::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("ImageFont")))
        return;
    auto* set = new PropertySet(TOgreName("ImageFont"), TOgreName("Font"));
    set->addProperty(new NameProperty(NodePropertySetBuilder::offsetOf(&ImageFont::mTextureName), sizeof(TOgreName),
                                      0, TOgreName("texture"), "texture", TOgreName()));
    system->registerPropertySet(set);
}

void ImageFont::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    Font::visitReferences(visitor, parent, depth);
    if (visitor && !mTextureName.isNone())
        visitor->visitFile(this, mTextureName, depth + 1);
}

namespace
{
bool realField(const std::string& text, float& value)
{
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(parsed) || std::fabs(parsed) > 1e9)
        return false;
    value = static_cast<float>(parsed);
    return true;
}
} // namespace

bool ImageFont::addGlyphLine(const std::string& value)
{
    const std::vector<String> fields = StringUtil::split(value, " \t\n");
    if (fields.size() < 5)
        return false;
    char32_t decoded = 0;
    if (Ext::StringUtil::utf8Decode(fields[0].size(), fields[0].c_str(), &decoded) != 1 || decoded > 0xFFFF)
        return false;
    float numbers[6] = {0, 0, 0, 0, 0, 0};
    const std::size_t count = std::min<std::size_t>(fields.size(), 7) - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (!realField(fields[i + 1], numbers[i]))
            return false;
    GlyphInfo glyph;
    glyph.left = static_cast<std::int32_t>(numbers[0]);
    glyph.top = static_cast<std::int32_t>(numbers[1]);
    glyph.right = static_cast<std::int32_t>(numbers[2] + static_cast<float>(glyph.left));
    glyph.bottom = static_cast<std::int32_t>(numbers[3] + static_cast<float>(glyph.top));
    glyph.advanceWidth = count >= 5 ? numbers[4] : static_cast<float>(glyph.right - glyph.left);
    glyph.advanceHeight = count >= 6 ? numbers[5] : static_cast<float>(glyph.bottom - glyph.top);
    const auto code = static_cast<std::uint16_t>(decoded);
    mGlyphs[code] = glyph;
    mTallest = std::max(mTallest, glyph.advanceHeight);
    mFirstCode = std::min(mFirstCode, code);
    mLastCode = std::max(mLastCode, code);
    return true;
}

void ImageFont::loadImpl()
{
    FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
    IFontTextureFactory* factory =
        system ? system->getFontTextureFactory(system->getCurrentFontTextureFactory()) : nullptr;
    if (!factory)
        return;
    IFontTexture* texture = factory->createTexture(mTextureName, 0, 0, PF_UNKNOWN, nullptr);
    if (texture != mTexture.get())
        mTexture = FontTexturePtr(texture);
}

void ImageFont::unloadImpl()
{
    mTexture.release();
}

bool ImageFont::getGlyph(std::uint16_t code, GlyphRecord& out)
{
    auto found = mGlyphs.find(code);
    if (found == mGlyphs.end())
        return false;
    const GlyphInfo& glyph = found->second;
    out.code = code;
    out.x = out.y = 0;
    out.advance = glyph.advanceWidth;
    out.height = glyph.advanceHeight;
    out.left = glyph.left;
    out.top = glyph.top;
    out.right = glyph.right;
    out.bottom = glyph.bottom;
    out.texture = mTexture;
    return true;
}
} // namespace Ogre
