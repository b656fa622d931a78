#include "engine/canvas/sprite/TextSprite.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"

#include <OgreException.h>
#include <OgreTexture.h>

#include <algorithm>

namespace Ogre
{
TextSprite::TextSprite(const TOgreName& name, ICanvas* canvas) : Sprite(name, canvas)
{
    mSourceFactor = 7;
    mDestFactor = 9;
}

TextSprite::~TextSprite() = default;

void TextSprite::setText(const Vector2& origin, const TOgreName& fontName, const std::u16string& text,
                         const Vector2& scale, std::int32_t option)
{
    mOrigin = origin;
    mFontName = fontName;
    mText = text;
    mTextScale = scale;
    mOption = option;
    setAllDirty();
}

void TextSprite::setBlendType(int) {}

void TextSprite::updateBoundingBox()
{
    updateGeometry();
    mLocalBoxDirty = false;
}

void TextSprite::buildGeometry()
{
    FontManager* fonts = FontManager::getSingletonPtr();
    Font::FontPtr found = fonts ? fonts->getFont(mFontName) : Font::FontPtr();
    if (found != mFont)
        mFont = found;
    if (!mFont)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "渲染文字:[" + Ext::StringUtil::toNarrow(mText) + "]时找不到字体：" + mFontName.toString());
        return;
    }
    // A font whose file is missing or damaged draws nothing; the frame goes on.
    try
    {
        mFont->load();
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "渲染文字:[" + Ext::StringUtil::toNarrow(mText) + "]时字体" + mFontName.toString() +
                                        "载入失败：" + e.getDescription());
        return;
    }
    AxisAlignedBox box = buildTextGroups(mGroups, 0, mOrigin, mTextScale, mColour, mPolygonMode, *mFont, mText);
    box.setExtents(box.getMinimum() + Vector3(mOrigin.x, mOrigin.y, 0),
                   box.getMaximum() + Vector3(mOrigin.x, mOrigin.y, 0));
    mLocalBox = box;
    mLocalBoxDirty = false;
}

AxisAlignedBox TextSprite::buildTextGroups(SpriteVertexGroupList& groups, float z, const Vector2& offset,
                                           const Vector2& scale, const ColourValue& colour, std::int32_t polygonMode,
                                           Font& font, const std::u16string& text)
{
    float penX = 0, penY = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    SpriteVertexGroup* current = nullptr;
    const std::uint32_t packed = colour.getAsARGB();
    for (char16_t code : text)
    {
        if (code == 10)
        {
            penX = 0;
            penY += font.getLineHeight();
            minY -= font.getLineHeight();
            continue;
        }
        Font::GlyphRecord g;
        if (!font.findGlyph(code, g))
            continue;
        const float gx = g.x + penX, gy = g.y + penY;
        minX = std::min(minX, gx);
        maxY = std::max(maxY, gy);
        TexturePtr texture = Font::getGlyphTexture(g);
        if (!current || current->texture != texture)
        {
            current = nullptr;
            for (SpriteVertexGroup& group : groups)
                if (group.texture == texture)
                {
                    current = &group;
                    break;
                }
            if (!current)
            {
                groups.emplace_back();
                current = &groups.back();
                current->operationType = 4;
                current->polygonMode = polygonMode;
                current->sourceFactor = 7;
                current->destFactor = 9;
                current->depthCheck = false;
                current->texture = texture;
            }
        }
        const float w = static_cast<float>(g.right - g.left), h = static_cast<float>(g.bottom - g.top);
        const float tw = texture ? static_cast<float>(texture->getWidth()) : 0.0f;
        const float th = texture ? static_cast<float>(texture->getHeight()) : 0.0f;
        const float s0 = tw > 0 ? g.left / tw : 0, s1 = tw > 0 ? g.right / tw : 0;
        const float t0 = th > 0 ? g.top / th : 0, t1 = th > 0 ? g.bottom / th : 0;
        const float x0 = scale.x * gx + offset.x, x1 = scale.x * (gx + w) + offset.x;
        const float y0 = scale.y * -gy + offset.y, y1 = scale.y * (-gy - h) + offset.y;
        auto vertex = [&](float x, float y, float u, float v) {
            SpriteVertex out;
            out.x = x;
            out.y = y;
            out.z = z;
            out.colour = packed;
            out.u = u;
            out.v = v;
            current->vertices.push_back(out);
        };
        vertex(x0, y0, s0, t0);
        vertex(x1, y0, s1, t0);
        vertex(x1, y1, s1, t1);
        vertex(x0, y0, s0, t0);
        vertex(x1, y1, s1, t1);
        vertex(x0, y1, s0, t1);
        penX += g.advance;
        maxX = std::max(maxX, penX);
        minY = std::min(minY, penY - g.height);
    }
    AxisAlignedBox box;
    box.setExtents(Vector3(minX, minY, z), Vector3(maxX, maxY, z));
    return box;
}
} // namespace Ogre
