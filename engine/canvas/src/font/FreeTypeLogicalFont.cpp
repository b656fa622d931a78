#include "engine/canvas/font/FreeTypeLogicalFont.h"

#include "engine/canvas/font/FreeTypeBuffer.h"
#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/FreeTypeFontEffectBorder.h"
#include "engine/canvas/font/FreeTypeFontEffectEmbolden.h"
#include "engine/canvas/font/FreeTypeFontRaster.h"
#include "engine/canvas/font/FreeTypeFontSize.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"
#include "engine/canvas/font/FreeTypeStringRenderable.h"
#include "engine/canvas/font/IFontBuffer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
// The latest glyph request, quoted by the rendering errors.
const FreeTypeLogicalFont* s_currentFont = nullptr;
std::uint16_t s_currentCode = 0;

bool isOn(const Vector2& v)
{
    return v.squaredLength() >= 1e-12f;
}

const FreeTypeCharRenderable* record(const CharRenderablePtr& character)
{
    return static_cast<const FreeTypeCharRenderable*>(character.get());
}
} // namespace

FreeTypeLogicalFont::FreeTypeLogicalFont(FreeTypeFontSystem* system, const PhysicalFontPtr& font)
    : mSystem(system), mPhysicalFont(font), mInfo(TOgreName())
{
}

FreeTypeLogicalFont::~FreeTypeLogicalFont()
{
    mCache.clear();
    mInfo = LogicalFontInfo(TOgreName());
    mFontSize = nullptr;
    mRender.clearEffects();
    mRender.destroyBuffer();
    if (s_currentFont == this)
    {
        s_currentFont = nullptr;
        s_currentCode = 0;
    }
    mPhysicalFont.release();
}

std::string FreeTypeLogicalFont::renderErrorText(const std::string& detail)
{
    return "字体系统抛异常，正在渲染文字" + std::to_string(s_currentCode) + "，字体：" +
           (s_currentFont ? s_currentFont->mInfo.getDescription() : std::string("无字体")) + "具体错误信息：" + detail;
}

const FreeTypeLogicalFont* FreeTypeLogicalFont::getCurrentFont()
{
    return s_currentFont;
}

std::uint16_t FreeTypeLogicalFont::getCurrentCode()
{
    return s_currentCode;
}

bool FreeTypeLogicalFont::initialise(const LogicalFontInfo& info)
{
    mInfo = info;
    auto* physical = static_cast<FreeTypePhysicalFont*>(mPhysicalFont.get());
    mFace = physical ? physical->getFace() : nullptr;
    mSlot = mFace ? mFace->glyph : nullptr;
    mFontSize = physical ? physical->getFontSize(info.fontSize.x, info.fontSize.y, info.dpi.x, info.dpi.y,
                                                 info.useBitmap)
                         : nullptr;
    if (mFontSize)
        mFontSize->activate();
    buildEffects();
    return true;
}

FreeTypeFontRaster* FreeTypeLogicalFont::newRaster(const ColourValue& colour, bool antiAliased,
                                                   FontBlendMode mode) const
{
    auto* raster = new FreeTypeFontRaster();
    raster->setTarget(mRender.getBuffer());
    raster->setColour(colour);
    raster->setAntiAliased(antiAliased);
    raster->setBlendMode(mode);
    return raster;
}

void FreeTypeLogicalFont::buildEffects()
{
    mRender.clearEffects();
    mRender.destroyBuffer();
    // Without a size there are no metrics to size the canvas by, and no glyph to draw.
    if (!mFontSize)
        return;
    const Vector2 extent = getMaxCharExtent();
    mRender.createBuffer(static_cast<std::int16_t>(static_cast<int>(std::ceil(extent.x))),
                         static_cast<std::int16_t>(static_cast<int>(std::ceil(extent.y))));

    FreeTypeFontRaster* main = newRaster(mInfo.fontColor, mInfo.antiAliased, FBM_REPLACE);
    if (isOn(mInfo.embolden))
    {
        auto* embolden = new FreeTypeFontEffectEmbolden();
        embolden->setStrength(mInfo.embolden.x, mInfo.embolden.y);
        mRender.addEffect(embolden);
    }
    if (isOn(mInfo.borderOffset))
    {
        const int ox = static_cast<int>(mInfo.borderOffset.x);
        const int oy = static_cast<int>(mInfo.borderOffset.y);
        for (int i = 1, j = 1; i <= ox || j <= oy; ++i, ++j)
        {
            FreeTypeFontRaster* shadow =
                newRaster(mInfo.borderColor, true, (i == 1 && j == 1) ? FBM_REPLACE : FBM_BLEND);
            shadow->setOffset(static_cast<std::int16_t>(std::min(i, ox)), static_cast<std::int16_t>(std::min(j, oy)));
            mRender.addEffect(shadow);
        }
        main->setBlendMode(FBM_BLEND);
    }
    if (isOn(mInfo.borderSize))
    {
        const float width = mInfo.borderSize.x;
        auto* border = new FreeTypeFontEffectBorder();
        border->setWidth(width);
        border->setCopyGlyph(true);
        FreeTypeFontRaster* raster = newRaster(mInfo.borderColor, mInfo.antiAliased, FBM_REPLACE);
        raster->setRecordAdvance(false);
        raster->setOffset(static_cast<std::int16_t>(static_cast<int>(static_cast<int>(-width) * 0.5f)),
                          static_cast<std::int16_t>(static_cast<int>(static_cast<int>(width) * 0.5f)));
        border->setNext(raster);
        mRender.addEffect(border);
        main->setBlendMode(FBM_BLEND);
    }
    mRender.addEffect(main);
}

bool FreeTypeLogicalFont::loadGlyph(std::uint16_t code)
{
    if (!mFontSize || !mFace || !mFontSize->activate())
        return false;
    FT_Int32 flags = 0;
    if (mInfo.useBitmap)
        flags = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_AUTOHINT;
    else if (mInfo.antiAliased)
        flags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    else
        flags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LCD;
    if (FT_Load_Char(mFace, code, flags) != 0)
        return false;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(mFace->glyph, &glyph) != 0)
        return false;
    struct Release
    {
        FT_Glyph glyph;
        ~Release() { FT_Done_Glyph(glyph); }
    } release{glyph};
    renderGlyph(glyph);
    return true;
}

void FreeTypeLogicalFont::renderGlyph(FT_GlyphRec_* glyph)
{
    fitCanvas(glyph);
    mRender.render(glyph);
}

void FreeTypeLogicalFont::fitCanvas(FT_GlyphRec_* glyph)
{
    FreeTypeBuffer* canvas = mRender.getBuffer();
    if (!canvas)
        return;
    // The canvas reaches one cell left of and above the pen, three right and below.
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    const Vector2 extent = mInfo.getEffectExtent();
    const int ex = static_cast<int>(std::ceil(extent.x)) + 1;
    const int ey = static_cast<int>(std::ceil(extent.y)) + 1;
    int cellWidth = canvas->getOriginX();
    int cellHeight = canvas->getOriginY();
    cellWidth = std::max<int>({cellWidth, ex - static_cast<int>(box.xMin), (static_cast<int>(box.xMax) + ex + 2) / 3});
    cellHeight = std::max<int>({cellHeight, static_cast<int>(box.yMax) + ey, (ey - static_cast<int>(box.yMin) + 2) / 3});
    if (cellWidth == canvas->getOriginX() && cellHeight == canvas->getOriginY())
        return;
    // A glyph past this is past any page too; its blit reports it.
    if (cellWidth > MAX_CELL || cellHeight > MAX_CELL)
        return;
    FreeTypeBuffer* grown = mRender.createBuffer(static_cast<std::int16_t>(cellWidth),
                                                 static_cast<std::int16_t>(cellHeight));
    for (FreeTypeFontEffect* chain : mRender.getEffects())
        for (FreeTypeFontEffect* link = chain; link; link = link->getNext())
            if (auto* raster = dynamic_cast<FreeTypeFontRaster*>(link))
                raster->setTarget(grown);
}

CharRenderablePtr FreeTypeLogicalFont::getCharRenderable(std::uint16_t code)
{
    s_currentFont = this;
    s_currentCode = code;
    if (code == 10 || code == 13)
        return CharRenderablePtr();
    auto cached = mCache.find(code);
    if (cached != mCache.end())
        return cached->second;
    if (!mSystem || !mRender.getBuffer() || !loadGlyph(code))
        return CharRenderablePtr();
    const FreeTypeBuffer::InkBox& ink = mRender.getBuffer()->getInkBox();
    CharRenderablePtr allocated = mSystem->allocateCharRenderable(ink.width, ink.height);
    auto* character = static_cast<FreeTypeCharRenderable*>(allocated.get());
    if (!character)
        return CharRenderablePtr();
    character->character = code;
    setCharMetrics(*character);
    if (!copyCharToPage(*character))
        return CharRenderablePtr();
    mCache.emplace(code, allocated);
    return allocated;
}

void FreeTypeLogicalFont::setCharMetrics(FreeTypeCharRenderable& character) const
{
    const FreeTypeBuffer& canvas = *mRender.getBuffer();
    const FreeTypeBuffer::InkBox& ink = canvas.getInkBox();
    if (ink.width == 0 && ink.height == 0)
    {
        character.offsetX = 0;
        character.offsetY = 0;
    }
    else
    {
        character.offsetX = canvas.getPlacement().left - mInfo.padSpace.x + mInfo.baseLineOffset.x;
        character.offsetY =
            mFontSize->getBoxTop() + canvas.getPlacement().top - mInfo.padSpace.y + mInfo.baseLineOffset.y;
    }
    character.advanceX = mInfo.padSpace.z + canvas.getAdvanceX();
    character.advanceY = mFontSize->getLineHeight() + mInfo.padSpace.w;
}

bool FreeTypeLogicalFont::copyCharToPage(FreeTypeCharRenderable& character) const
{
    if (!character.page)
        return false;
    const PixelBox ink = mRender.getBuffer()->getInkPixelBox();
    if (ink.getWidth() == 0 || ink.getHeight() == 0)
        return true;
    const std::uint32_t width = std::min<std::uint32_t>(character.width, ink.getWidth());
    const std::uint32_t height = std::min<std::uint32_t>(character.height, ink.getHeight());
    PixelBox source = ink;
    source.right = source.left + width;
    source.bottom = source.top + height;
    character.page->blitFromMemory(source, Box(character.x, character.y, 0, character.x + width,
                                               character.y + height, 1));
    return true;
}

bool FreeTypeLogicalFont::hasChar(std::uint16_t code)
{
    return getCharRenderable(code).get() != nullptr;
}

Vector2 FreeTypeLogicalFont::getCharAdvance(std::uint16_t code)
{
    CharRenderablePtr c = getCharRenderable(code);
    return c.get() ? Vector2(record(c)->advanceX, record(c)->advanceY) : Vector2(0, 0);
}

ILogicalFont::CharSize FreeTypeLogicalFont::getCharSize(std::uint16_t code)
{
    CharRenderablePtr c = getCharRenderable(code);
    return c.get() ? CharSize{record(c)->width, record(c)->height} : CharSize{0, 0};
}

Vector2 FreeTypeLogicalFont::getCharOffset(std::uint16_t code)
{
    CharRenderablePtr c = getCharRenderable(code);
    return c.get() ? Vector2(record(c)->offsetX, record(c)->offsetY) : Vector2(0, 0);
}

CharRenderablePtr FreeTypeLogicalFont::copyCharImage(std::uint16_t code, void* destination, const Vector2& size,
                                                     PixelFormat format)
{
    CharRenderablePtr c = getCharRenderable(code);
    const FreeTypeCharRenderable* character = record(c);
    if (!character || !destination || !character->page)
        return c;
    const auto width = static_cast<std::uint32_t>(size.x);
    const auto height = static_cast<std::uint32_t>(size.y);
    PixelBox target(Box(0, 0, 0, width, height, 1), format, destination);
    target.rowPitch = width;
    target.slicePitch = width * height;
    character->page->blitToMemory(character->getBox(), target);
    return c;
}

StringRenderablePtr FreeTypeLogicalFont::createStringRenderable(const std::u16string& text, std::int32_t layoutType)
{
    if (!mFontSize || !mFontSize->activate())
        return StringRenderablePtr();
    auto* string = new FreeTypeStringRenderable(this);
    StringRenderablePtr result(string);
    for (char16_t unit : text)
    {
        CharRenderablePtr c = getCharRenderable(unit);
        if (!c.get())
        {
            auto* placeholder = new FreeTypeCharRenderable();
            placeholder->character = unit;
            c = CharRenderablePtr(placeholder);
        }
        string->append(c);
    }
    string->setLayoutType(layoutType);
    return result;
}

Vector2 FreeTypeLogicalFont::getMaxCharExtent() const
{
    return mInfo.getEffectExtent() + getMaxAdvance();
}

float FreeTypeLogicalFont::getLineHeight() const
{
    return mFontSize ? mFontSize->getLineHeight() + mInfo.padSpace.y + mInfo.padSpace.w : 0.0f;
}

ILogicalFont::BoundingBox FreeTypeLogicalFont::getBoundingBox() const
{
    if (!mFontSize)
        return {0, 0, 0, 0};
    return {mFontSize->getBoxLeft() - mInfo.padSpace.x + mInfo.baseLineOffset.x,
            mFontSize->getBoxTop() + mInfo.padSpace.y + mInfo.baseLineOffset.y,
            mFontSize->getBoxRight() + mInfo.padSpace.z + mInfo.baseLineOffset.x,
            mFontSize->getBoxBottom() - mInfo.padSpace.w + mInfo.baseLineOffset.y};
}

Vector2 FreeTypeLogicalFont::getMaxAdvance() const
{
    return mFontSize ? Vector2(mFontSize->getMaxAdvanceX(), mFontSize->getMaxAdvanceY()) : Vector2(0, 0);
}

std::uint16_t FreeTypeLogicalFont::getFirstChar() const
{
    return mFontSize ? mFontSize->getFirstChar() : 0;
}

std::uint16_t FreeTypeLogicalFont::getLastChar() const
{
    return mFontSize ? mFontSize->getLastChar() : 0;
}
} // namespace Ogre
