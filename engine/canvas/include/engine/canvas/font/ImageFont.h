#pragma once
#include "engine/canvas/font/Font.h"

#include <map>

namespace Ogre
{
// A bitmap font: glyph rectangles of one picture, listed by the script's glyph lines.
class ImageFont : public Font
{
    OGRE_DECLARE_CLASS(ImageFont)
public:
    struct GlyphInfo
    {
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
        float advanceWidth = 0, advanceHeight = 0;
    };
    using GlyphMap = std::map<std::uint16_t, GlyphInfo>;

    ImageFont(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle);
    ~ImageFont() override;

    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    float getBoxTop() const override { return mTallest; }
    float getBoxBottom() const override { return 0.0f; }
    float getLineHeight() const override { return mTallest; }
    std::uint16_t getFirstChar() const override { return mFirstCode; }
    std::uint16_t getLastChar() const override { return mLastCode; }
    bool getGlyph(std::uint16_t code, GlyphRecord& out) override;

    // A glyph line's value (character, x, y, width, height[, advance[, height]]); false
    // for fewer than five fields or a field that is not a number.
    bool addGlyphLine(const std::string& value);
    const GlyphMap& getGlyphs() const { return mGlyphs; }
    const TOgreName& getTextureName() const { return mTextureName; }
    const FontTexturePtr& getTexture() const { return mTexture; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;

private:
    GlyphMap mGlyphs;
    TOgreName mTextureName;
    FontTexturePtr mTexture;
    float mTallest = 0;
    std::uint16_t mFirstCode = 0xFFFF;
    std::uint16_t mLastCode = 0;
};
} // namespace Ogre
