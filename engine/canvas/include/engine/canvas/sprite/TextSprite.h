#pragma once
#include "engine/canvas/font/Font.h"
#include "engine/canvas/sprite/Sprite.h"

#include <string>

namespace Ogre
{
// A wide string drawn with a font of the font manager, its lines running down the canvas.
// Glyphs always blend by alpha without depth check.
class TextSprite : public Sprite
{
    OGRE_DECLARE_CLASS(TextSprite)

public:
    TextSprite(const TOgreName& name, ICanvas* canvas);
    ~TextSprite() override;

    void setText(const Vector2& origin, const TOgreName& fontName, const std::u16string& text, const Vector2& scale,
                 std::int32_t option);
    const Vector2& getOrigin() const { return mOrigin; }
    const TOgreName& getFontName() const { return mFontName; }
    const std::u16string& getText() const { return mText; }
    const Vector2& getTextScale() const { return mTextScale; }
    std::int32_t getOption() const { return mOption; }
    const Font::FontPtr& getFont() const { return mFont; }

    // Does nothing: text blends by alpha.
    void setBlendType(int type) override;
    void buildGeometry() override;
    // The box comes out of the layout.
    void updateBoundingBox() override;

    // Lays the text out in lines (y growing downward in layout units) and appends a
    // quad a glyph, one group a glyph texture. Answers the layout box, unscaled and
    // unmoved.
    static AxisAlignedBox buildTextGroups(SpriteVertexGroupList& groups, float z, const Vector2& offset,
                                          const Vector2& scale, const ColourValue& colour, std::int32_t polygonMode,
                                          Font& font, const std::u16string& text);

private:
    TOgreName mFontName;
    Vector2 mOrigin{0, 0};
    std::u16string mText;
    Vector2 mTextScale{1, 1};
    std::int32_t mOption = 0;
    Font::FontPtr mFont;
};
} // namespace Ogre
