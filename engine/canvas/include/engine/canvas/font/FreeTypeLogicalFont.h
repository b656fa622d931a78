#pragma once
#include "engine/canvas/font/FreeTypeBuffer.h"
#include "engine/canvas/font/FreeTypeFontRender.h"
#include "engine/canvas/font/ILogicalFont.h"
#include "engine/canvas/font/LogicalFontInfo.h"

#include <map>

namespace Ogre
{
class FreeTypeFontSize;
class FreeTypeFontSystem;
class FreeTypeFontRaster;

// A logical font on FreeType: renders each character once through its effect chains
// into the font system's glyph pages and caches the result.
class FreeTypeLogicalFont : public ILogicalFont
{
public:
    FreeTypeLogicalFont(FreeTypeFontSystem* system, const PhysicalFontPtr& font);
    ~FreeTypeLogicalFont() override;

    // Copies the description, takes the size and builds the effects. Always true.
    bool initialise(const LogicalFontInfo& info);

    PhysicalFontPtr getPhysicalFont() const override { return mPhysicalFont; }
    const LogicalFontInfo& getFontInfo() const override { return mInfo; }
    bool hasChar(std::uint16_t code) override;
    Vector2 getCharAdvance(std::uint16_t code) override;
    CharSize getCharSize(std::uint16_t code) override;
    Vector2 getCharOffset(std::uint16_t code) override;
    CharRenderablePtr copyCharImage(std::uint16_t code, void* destination, const Vector2& size,
                                    PixelFormat format) override;
    StringRenderablePtr createStringRenderable(const std::u16string& text, std::int32_t layoutType) override;
    CharRenderablePtr getCharRenderable(std::uint16_t code) override;
    Vector2 getMaxCharExtent() const override;
    float getLineHeight() const override;
    BoundingBox getBoundingBox() const override;
    Vector2 getMaxAdvance() const override;
    std::uint16_t getFirstChar() const override;
    std::uint16_t getLastChar() const override;

    // Loads and renders one character into the glyph canvas; false when there is no
    // size or FreeType cannot load it.
    bool loadGlyph(std::uint16_t code);
    // Runs the effect chains over a glyph, first growing the canvas when the glyph
    // would not fit it.
    void renderGlyph(FT_GlyphRec_* glyph);
    const FreeTypeFontRender& getRender() const { return mRender; }
    FreeTypeFontSize* getFontSize() const { return mFontSize; }

    // The rendering error text: character and font of the latest glyph request.
    static std::string renderErrorText(const std::string& detail);
    static const FreeTypeLogicalFont* getCurrentFont();
    static std::uint16_t getCurrentCode();

private:
    // Glyph cells never grow past this: a page holds nothing larger either.
    static constexpr int MAX_CELL = 1024;

    void buildEffects();
    // Grows the glyph canvas (and retargets the rasters) for a glyph it cannot hold.
    void fitCanvas(FT_GlyphRec_* glyph);
    FreeTypeFontRaster* newRaster(const ColourValue& colour, bool antiAliased, FontBlendMode mode) const;
    void setCharMetrics(class FreeTypeCharRenderable& character) const;
    bool copyCharToPage(class FreeTypeCharRenderable& character) const;

    FreeTypeFontSystem* mSystem;
    PhysicalFontPtr mPhysicalFont;
    FT_FaceRec_* mFace = nullptr;
    FreeTypeFontSize* mFontSize = nullptr;
    FT_GlyphSlotRec_* mSlot = nullptr;
    LogicalFontInfo mInfo;
    std::map<std::uint16_t, CharRenderablePtr> mCache;
    FreeTypeFontRender mRender;
};
} // namespace Ogre
