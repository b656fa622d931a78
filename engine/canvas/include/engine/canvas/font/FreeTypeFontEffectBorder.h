#pragma once
#include "engine/canvas/font/FreeTypeFontEffect.h"

#include <memory>

namespace Ogre
{
class FreeTypeLibrary;

// Replaces an outline by its outside border (a bitmap is emboldened instead); the raster
// behind it draws the border.
class FreeTypeFontEffectBorder : public FreeTypeFontEffect
{
public:
    ~FreeTypeFontEffectBorder() override;
    // A new stroker of radius width x 64 with round caps and joins; none without a font
    // system.
    void setWidth(float width);
    float getWidth() const { return mWidth; }
    bool hasStroker() const { return mStroker != nullptr; }
    bool isCopyGlyph() const override { return true; }

protected:
    void process(FT_GlyphRec_*& glyph, bool& owned) override;

private:
    float mWidth = 0;
    FT_StrokerRec_* mStroker = nullptr;
    std::shared_ptr<FreeTypeLibrary> mLibrary;  // the stroker's, kept until it is done
};
} // namespace Ogre
