#include "engine/canvas/font/FreeTypeFontEffect.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

namespace Ogre
{
FreeTypeFontEffect::~FreeTypeFontEffect()
{
    delete mNext;
}

void FreeTypeFontEffect::apply(FT_Glyph glyph)
{
    FT_Glyph work = glyph;
    bool owned = false;
    if (mCopyGlyph && glyph)
    {
        FT_Glyph copy = nullptr;
        // A failed copy goes on with the glyph it had.
        if (FT_Glyph_Copy(glyph, &copy) == 0)
        {
            work = copy;
            owned = true;
        }
    }
    process(work, owned);
    if (mNext)
        mNext->apply(work);
    if (owned && work)
        FT_Done_Glyph(work);
}

FreeTypeFontEffect* FreeTypeFontEffect::setNext(FreeTypeFontEffect* effect)
{
    mNext = effect;
    if (effect)
        effect->mPrev = this;
    return effect;
}

FreeTypeFontEffect* FreeTypeFontEffect::setPrev(FreeTypeFontEffect* effect)
{
    mPrev = effect;
    if (effect)
        effect->mNext = this;
    return effect;
}
} // namespace Ogre
