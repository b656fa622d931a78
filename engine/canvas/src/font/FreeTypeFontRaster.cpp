#include "engine/canvas/font/FreeTypeFontRaster.h"

#include "engine/canvas/font/FreeTypeFontSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>

namespace Ogre
{
namespace
{
float rounded(FT_Pos advance16)
{
    return static_cast<float>((advance16 + 0x8000) >> 16);
}
} // namespace

void FreeTypeFontRaster::spanCallback(int y, int count, const FT_Span* spans, void* user)
{
    // Called from C: nothing may leave this function by exception.
    auto* raster = static_cast<FreeTypeFontRaster*>(user);
    if (raster->mOverflow)
        return;
    if (!raster->mTarget->bltFromFreeType(raster->mColour, y, count, spans, raster->mBlendMode, raster->mOffsetX,
                                          raster->mOffsetY))
        raster->mOverflow = true;
}

void FreeTypeFontRaster::process(FT_Glyph& glyph, bool&)
{
    if (!mTarget || !glyph)
        return;
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
        if (!system || !system->getLibrary())
            return;
        FT_Raster_Params params{};
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
        params.gray_spans = &FreeTypeFontRaster::spanCallback;
        params.user = this;
        mOverflow = false;
        FT_Outline_Render(system->getLibrary(), &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, &params);
        if (mOverflow)
        {
            mOverflow = false;
            FreeTypeBuffer::raiseSpanOverflow();
        }
        if (mRecordAdvance)
            mTarget->setAdvance(rounded(glyph->advance.x), rounded(glyph->advance.y));
        return;
    }
    FT_Glyph bitmapGlyph = glyph;
    bool converted = false;
    if (glyph->format != FT_GLYPH_FORMAT_BITMAP)
    {
        if (FT_Glyph_To_Bitmap(&bitmapGlyph, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0)
            return;
        converted = true;
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(bitmapGlyph);
    struct Release
    {
        FT_Glyph glyph;
        bool owned;
        ~Release()
        {
            if (owned)
                FT_Done_Glyph(glyph);
        }
    } release{bitmapGlyph, converted};
    mTarget->bltFromBitmap(bitmap->bitmap, mBlendMode, mColour, mOffsetX, mOffsetY);
    mTarget->setPlacement(static_cast<std::int16_t>(bitmap->left), static_cast<std::int16_t>(-bitmap->top));
    mTarget->setAdvance(std::max(mTarget->getAdvanceX(), rounded(glyph->advance.x)),
                        std::max(mTarget->getAdvanceY(), rounded(glyph->advance.y)));
}
} // namespace Ogre
