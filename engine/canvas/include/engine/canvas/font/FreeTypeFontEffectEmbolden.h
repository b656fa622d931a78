#pragma once
#include "engine/canvas/font/FreeTypeFontEffect.h"

namespace Ogre
{
// Makes the glyph bolder: outlines per axis, bitmaps with FreeType's bitmap emboldening.
class FreeTypeFontEffectEmbolden : public FreeTypeFontEffect
{
public:
    void setStrength(float x, float y)
    {
        mStrengthX = x;
        mStrengthY = y;
    }
    float getStrengthX() const { return mStrengthX; }
    float getStrengthY() const { return mStrengthY; }

protected:
    void process(FT_GlyphRec_*& glyph, bool& owned) override;

private:
    float mStrengthX = 0;
    float mStrengthY = 0;
};
} // namespace Ogre
