#include "engine/canvas/font/FreeTypeFontEffectBorder.h"

#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Ogre
{
FreeTypeFontEffectBorder::~FreeTypeFontEffectBorder()
{
    if (mStroker)
        FT_Stroker_Done(mStroker);
}

void FreeTypeFontEffectBorder::setWidth(float width)
{
    mWidth = width;
    if (mStroker)
    {
        FT_Stroker_Done(mStroker);
        mStroker = nullptr;
    }
    mLibrary.reset();
    FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
    if (!system || !system->getLibrary() || FT_Stroker_New(system->getLibrary(), &mStroker) != 0)
    {
        mStroker = nullptr;
        return;
    }
    mLibrary = system->getLibraryHandle();
    FT_Stroker_Set(mStroker, static_cast<FT_Fixed>(width * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
}

void FreeTypeFontEffectBorder::process(FT_Glyph& glyph, bool& owned)
{
    if (!glyph)
        return;
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        if (!mStroker)
            return;
        FT_Glyph stroked = glyph;
        if (FT_Glyph_StrokeBorder(&stroked, mStroker, 0, 0) != 0)
            return;
        if (owned)
            FT_Done_Glyph(glyph);
        glyph = stroked;
        owned = true;
    }
    else if (glyph->format == FT_GLYPH_FORMAT_BITMAP)
    {
        FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
        const FT_Pos strength = static_cast<FT_Pos>(mWidth * 64);
        if (system && system->getLibrary())
            FT_Bitmap_Embolden(system->getLibrary(), &reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap, strength,
                               strength);
    }
}
} // namespace Ogre
