#include "engine/canvas/html/HtmlCanvasRenderer.h"

#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/sprite/SpriteGroupBuilder.h"
#include "engine/canvas/sprite/TextSprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreAxisAlignedBox.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
ColourValue toColourValue(const HtmlColour& colour)
{
    return ColourValue(colour.r, colour.g, colour.b, colour.a);
}

TexturePtr loadTexture(const std::u16string& image)
{
    if (!TextureManager::getSingletonPtr())
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlCanvasRenderer: no texture manager for the image '" +
                                        Ext::StringUtil::toNarrow(image) + "'");
        return TexturePtr();
    }
    return TextureManager::getSingleton().load(Ext::StringUtil::toNarrow(image), Ext::ResourceManagerHelper::getGroup(),
                                               TEX_TYPE_2D, MIP_DEFAULT, 1.0f);
}
} // namespace

HtmlCanvasRenderer::HtmlCanvasRenderer(float pixelsPerUnitX, float pixelsPerUnitY)
    : mPixelsPerUnitX(pixelsPerUnitX), mPixelsPerUnitY(pixelsPerUnitY)
{
}

bool HtmlCanvasRenderer::canDraw() const
{
    if (!mEnabled)
        return false;
    if (!mGroups || mPixelsPerUnitX == 0.0f || mPixelsPerUnitY == 0.0f)
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlCanvasRenderer: no group list or no pixels per unit to draw with");
        return false;
    }
    return true;
}

Font* HtmlCanvasRenderer::loadFont(const std::u16string& name)
{
    FontManager* fonts = FontManager::getSingletonPtr();
    Font::FontPtr font = fonts ? fonts->getFont(TOgreName(Ext::StringUtil::toNarrow(name))) : Font::FontPtr();
    if (!font)
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlCanvasRenderer: no font named '" + Ext::StringUtil::toNarrow(name) + "'");
        return nullptr;
    }
    font->load();
    return font.get();
}

void HtmlCanvasRenderer::getImageSize(const std::u16string& image, int& width, int& height)
{
    TexturePtr texture = loadTexture(image);
    width = texture ? static_cast<int>(texture->getWidth()) : 0;
    height = texture ? static_cast<int>(texture->getHeight()) : 0;
}

void HtmlCanvasRenderer::measureText(const std::u16string& fontName, const std::u16string& text, int& width,
                                     int& height)
{
    width = 0;
    height = 0;
    Font* font = loadFont(fontName);
    if (!font)
        return;
    float advance = 0.0f;
    float tallest = 0.0f;
    for (char16_t code : text)
    {
        Font::GlyphRecord glyph;
        if (!font->findGlyph(static_cast<std::uint16_t>(code), glyph))
            continue;
        advance += glyph.advance;
        tallest = std::max(tallest, glyph.height);
    }
    width = static_cast<int>(std::ceil(advance));
    height = static_cast<int>(std::ceil(tallest));
}

int HtmlCanvasRenderer::getFontHeight(const std::u16string& fontName)
{
    Font* font = loadFont(fontName);
    return font ? static_cast<int>(std::ceil(font->getLineHeight())) : 0;
}

HtmlCell* HtmlCanvasRenderer::createCell(TagBase*)
{
    return nullptr;
}

void HtmlCanvasRenderer::drawImage(const std::u16string& image, int x, int y, int width, int height, float leftU,
                                   float topV, float rightU, float bottomV)
{
    if (!canDraw())
        return;
    TexturePtr texture;
    try
    {
        texture = loadTexture(image);
    }
    catch (const Exception& failure)
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlCanvasRenderer: image '" + Ext::StringUtil::toNarrow(image) +
                                        "' cannot be loaded: " + failure.getDescription());
        return;
    }
    const float left = x / mPixelsPerUnitX;
    const float top = -(y / mPixelsPerUnitY);
    SpriteGroupBuilder::buildRectGroup(*mGroups, SpriteGroupState(), ColourValue::White, Vector2(left, top),
                                       Vector2(left + width / mPixelsPerUnitX, top - height / mPixelsPerUnitY),
                                       texture, Vector2(leftU, bottomV), Vector2(rightU, topV));
}

void HtmlCanvasRenderer::fillRect(int x, int y, int width, int height, const HtmlColour& colour)
{
    if (!canDraw())
        return;
    const float left = x / mPixelsPerUnitX;
    const float top = -(y / mPixelsPerUnitY);
    SpriteGroupBuilder::buildRectGroup(*mGroups, SpriteGroupState(), toColourValue(colour), Vector2(left, top),
                                       Vector2(left + width / mPixelsPerUnitX, top - height / mPixelsPerUnitY),
                                       TexturePtr(), Vector2(0, 0), Vector2(0, 0));
}

void HtmlCanvasRenderer::drawText(const std::u16string& text, int x, int y, int, int, const std::u16string& fontName,
                                  const HtmlColour& colour, int)
{
    if (!canDraw())
        return;
    Font* font = loadFont(fontName);
    if (!font)
        return;
    TextSprite::buildTextGroups(*mGroups, 0.0f, Vector2(x / mPixelsPerUnitX, -(y / mPixelsPerUnitY)),
                                Vector2(1.0f / mPixelsPerUnitX, 1.0f / mPixelsPerUnitY), toColourValue(colour), 3,
                                *font, text);
}

void HtmlCanvasRenderer::drawLine(int x1, int y1, int x2, int y2, const HtmlColour& colour)
{
    if (!canDraw())
        return;
    SpriteGroupBuilder::buildLineGroup(*mGroups, SpriteGroupState(), toColourValue(colour),
                                       Vector2(x1 / mPixelsPerUnitX, -(y1 / mPixelsPerUnitY)),
                                       Vector2(x2 / mPixelsPerUnitX, -(y2 / mPixelsPerUnitY)));
}

void HtmlCanvasRenderer::getExtentBox(const HtmlDocument& document, AxisAlignedBox& box) const
{
    if (!mEnabled || mPixelsPerUnitX == 0.0f || mPixelsPerUnitY == 0.0f)
        return;
    if (box.isInfinite())
        return;
    if (box.isNull())
        box.setExtents(Vector3::ZERO, Vector3::ZERO);
    else
        box.merge(Vector3::ZERO);
    const HtmlContainerCell* root = document.getRootCell();
    const float width = root ? static_cast<float>(root->getWidth()) : 0.0f;
    const float height = root ? static_cast<float>(root->getHeight()) : 0.0f;
    box.merge(Vector3(width / mPixelsPerUnitX, -height / mPixelsPerUnitY, 0.0f));
}
} // namespace Ogre
