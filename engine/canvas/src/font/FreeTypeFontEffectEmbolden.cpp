#include "engine/canvas/font/FreeTypeFontEffectEmbolden.h"

#include "engine/canvas/font/FreeTypeFontSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

namespace Ogre
{
void FreeTypeFontEffectEmbolden::process(FT_Glyph& glyph, bool&)
{
    if (!glyph)
        return;
    const FT_Pos x = static_cast<FT_Pos>(mStrengthX * 64);
    const FT_Pos y = static_cast<FT_Pos>(mStrengthY * 64);
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
        if (outline->n_contours > 0 && FT_Outline_Get_Orientation(outline) == FT_ORIENTATION_NONE)
            return;
        // One axis at a time: each pass moves only that axis's coordinates.
        FT_Outline_EmboldenXY(outline, 0, y);
        FT_Outline_EmboldenXY(outline, x, 0);
    }
    else if (glyph->format == FT_GLYPH_FORMAT_BITMAP)
    {
        FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
        if (system && system->getLibrary())
            FT_Bitmap_Embolden(system->getLibrary(), &reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap, x, y);
    }
}
} // namespace Ogre
