#pragma once
#include "engine/canvas/font/FreeTypeBuffer.h"
#include "engine/canvas/font/FreeTypeFontEffect.h"

namespace Ogre
{
// Draws the glyph into a glyph canvas: outlines straight from FreeType's spans, other
// glyphs as bitmaps.
class FreeTypeFontRaster : public FreeTypeFontEffect
{
public:
    void setTarget(FreeTypeBuffer* target) { mTarget = target; }
    FreeTypeBuffer* getTarget() const { return mTarget; }
    void setOffset(std::int16_t x, std::int16_t y)
    {
        mOffsetX = x;
        mOffsetY = y;
    }
    std::int16_t getOffsetX() const { return mOffsetX; }
    std::int16_t getOffsetY() const { return mOffsetY; }
    void setBlendMode(FontBlendMode mode) { mBlendMode = mode; }
    FontBlendMode getBlendMode() const { return mBlendMode; }
    void setColour(const ColourValue& colour) { mColour = colour; }
    const ColourValue& getColour() const { return mColour; }
    void setAntiAliased(bool antiAliased) { mAntiAliased = antiAliased; }
    bool isAntiAliased() const { return mAntiAliased; }
    void setRecordAdvance(bool record) { mRecordAdvance = record; }
    bool isRecordAdvance() const { return mRecordAdvance; }

protected:
    void process(FT_GlyphRec_*& glyph, bool& owned) override;

private:
    static void spanCallback(int y, int count, const FT_Span_* spans, void* user);

    std::int16_t mOffsetX = 0;
    std::int16_t mOffsetY = 0;
    FreeTypeBuffer* mTarget = nullptr;
    FontBlendMode mBlendMode = FBM_REPLACE;
    ColourValue mColour = ColourValue::White;
    bool mAntiAliased = true;
    bool mRecordAdvance = true;
    // Set by the span callback when a line left the canvas.
    bool mOverflow = false;
};
} // namespace Ogre
