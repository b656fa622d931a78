#pragma once
// Makes "FontSystem" fonts and enters them into CEGUI's font manager. CEGUI 0.8's own
// font-definition reader refuses the type, so the scheme's fonts pass through here
// before the scheme is loaded.
#include <CEGUI/String.h>

namespace CEGUI {
class Font;
class XMLAttributes;

class FontSystemFactory
{
public:
    const String& getTypeName() const;
    // From a font definition's attributes, loaded; throws when the engine font is missing.
    Font* create(const XMLAttributes& attributes);
    // Not loaded; native resolution 640 × 480, not auto-scaled.
    Font* create(const String& name, const String& filename, const String& resourceGroup);
    void destroy(Font* font);

    // Reads the scheme's font files and creates, from each "Font" element of type
    // "FontSystem", a font under its name unless one exists. Returns how many it made;
    // a file that cannot be read or a font that fails is logged and skipped.
    int createSchemeFonts(const String& schemeFile, const String& resourceGroup);
    // Enters a font made here into the font manager, which then owns it.
    static Font& addToFontManager(Font& font);
};

}  // namespace CEGUI
