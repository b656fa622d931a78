#pragma once
// A GUI font ("FontSystem") drawn from a font of the engine's font system, named by the
// font definition's "Filename". Every code of the engine font's first-to-last range is
// available (CEGUI's edit box asks before it takes a character); a code's image is made
// on first use on the GUI texture of the glyph's page.
#include <CEGUI/Font.h>

#include <map>
#include <memory>
#include <vector>

namespace Ogre {
class Font;
class Texture;
}

namespace CEGUI {
class BasicImage;
class Texture;
class XMLAttributes;

class FontSystemFont : public Font
{
public:
    static const String kTypeName;  // "FontSystem"

    // Not loaded: load() or updateFont() loads it.
    FontSystemFont(const String& name, const String& filename, const String& resourceGroup);
    // From a font definition's attributes; loaded (throws when the engine font is missing).
    explicit FontSystemFont(const XMLAttributes& attributes);
    ~FontSystemFont() override;

    // Logs and loads.
    void load();
    bool isLoaded() const { return engineFont_ != nullptr; }

    // GUI textures made for pages that are not the GUI's own (pages made before the GUI
    // started); released when the GUI stops.
    static void releasePageTextures();
    // A font definition's attribute in CEGUI 0.8's spelling ("name") or the older one ("Name").
    static String definitionValue(const XMLAttributes& attributes, const String& name,
                                  const String& fallback = String());

protected:
    void updateFont() override;
    void writeXMLToStream_impl(XMLSerializer&) const override {}
    const FontGlyph* findFontGlyph(const utf32 codepoint) const override;

private:
    enum class GlyphResult { Made, NoGlyph, NoPage };
    void release();
    GlyphResult makeGlyph(utf32 codepoint, FontGlyph& glyph) const;

    std::shared_ptr<Ogre::Font> engineFont_;
    mutable std::vector<BasicImage*> images_;
    mutable bool pageMissLogged_ = false;
};

}  // namespace CEGUI
