#pragma once
#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/ILogicalFont.h"
#include "engine/canvas/font/LogicalFontInfo.h"

namespace Ogre
{
// A font rendered on demand by the font system through a logical font of its
// description. Its metrics answer 0 while it is not loaded.
class TrueTypeFont : public Font
{
    OGRE_DECLARE_CLASS(TrueTypeFont)
public:
    TrueTypeFont(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle);
    ~TrueTypeFont() override;

    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    float getBoxTop() const override;
    float getBoxBottom() const override;
    float getLineHeight() const override;
    std::uint16_t getFirstChar() const override;
    std::uint16_t getLastChar() const override;
    bool getGlyph(std::uint16_t code, GlyphRecord& out) override;
    virtual bool fillGlyph(const CharRenderablePtr& character, GlyphRecord& out);

    LogicalFontInfo& getFontInfo() { return mFontInfo; }
    const LogicalFontPtr& getLogicalFont() const { return mLogicalFont; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;

private:
    LogicalFontInfo mFontInfo;
    LogicalFontPtr mLogicalFont;
};
} // namespace Ogre
