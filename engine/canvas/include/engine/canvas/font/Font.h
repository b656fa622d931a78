#pragma once
#include "engine/canvas/font/IFontTexture.h"
#include "engine/render/resource/Resource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre
{
// A font of a font definition script: hands out glyphs by code, taking codes below 128
// from its ASCII font when it names one.
class Font : public Ext::Resource
{
    OGRE_DECLARE_CLASS(Font)
public:
    // One glyph: offset from the pen (y downward), advance, height, its rectangle in its
    // texture and the texture.
    struct GlyphRecord
    {
        std::uint16_t code = 0;
        float x = 0, y = 0;
        float advance = 0, height = 0;
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
        FontTexturePtr texture;
    };
    class GlyphCallback
    {
    public:
        virtual ~GlyphCallback() = default;
        virtual void onGlyph(const GlyphRecord& glyph) = 0;
    };
    using FontPtr = std::shared_ptr<Font>;

    Font(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle);
    ~Font() override;

    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;

    virtual float getBoxTop() const = 0;
    virtual float getBoxBottom() const = 0;
    virtual float getLineHeight() const = 0;
    virtual std::uint16_t getFirstChar() const = 0;
    virtual std::uint16_t getLastChar() const = 0;
    // Lays the text out on one line; characters without a glyph are skipped.
    virtual void forEachGlyph(const std::u16string& text, GlyphCallback& callback);
    virtual bool getGlyph(std::uint16_t code, GlyphRecord& out) = 0;
    // The ASCII chain for codes below 128, else getGlyph.
    bool findGlyph(std::uint16_t code, GlyphRecord& out);
    // The rendering core's texture behind a record; empty unless it is an OgreFontTexture.
    static TexturePtr getGlyphTexture(const GlyphRecord& record);

    const TOgreName& getAsciiFontName() const { return mAsciiFontName; }
    void setAsciiFontName(const TOgreName& name) { mAsciiFontName = name; }
    const FontPtr& getAsciiFont() const { return mAsciiFont; }

    static void definePropertySet();

protected:
    void preLoadImpl() override;
    void postUnloadImpl() override;
    size_t calculateSize() const override { return 0; }
    // The font whose glyphs serve codes below 128: the last of the ASCII chain.
    Font* asciiChainEnd();

    TOgreName mAsciiFontName;
    FontPtr mAsciiFont;
};
} // namespace Ogre
