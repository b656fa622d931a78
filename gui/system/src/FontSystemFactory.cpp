#include "gui/system/FontSystemFactory.h"

#include "gui/system/FontSystemFont.h"

#include "XmlElementCollector.h"

#include <CEGUI/CEGUI.h>

#include <memory>
#include <utility>
#include <vector>

namespace CEGUI {
namespace {
// The font manager has no public way to add a font made elsewhere: its protected
// addition step is reached through a member pointer taken in a derived class.
class FontManagerAccess : public FontManager
{
public:
    static Font& add(Font& font)
    {
        auto addition = &FontManagerAccess::doExistingObjectAction;
        return (FontManager::getSingleton().*addition)(font.getName(), &font, XREA_THROW);
    }
};

}  // namespace

const String& FontSystemFactory::getTypeName() const
{
    return FontSystemFont::kTypeName;
}

Font* FontSystemFactory::create(const XMLAttributes& attributes)
{
    return new FontSystemFont(attributes);
}

Font* FontSystemFactory::create(const String& name, const String& filename, const String& resourceGroup)
{
    return new FontSystemFont(name, filename, resourceGroup);
}

void FontSystemFactory::destroy(Font* font)
{
    delete font;
}

Font& FontSystemFactory::addToFontManager(Font& font)
{
    return FontManagerAccess::add(font);
}

int FontSystemFactory::createSchemeFonts(const String& schemeFile, const String& resourceGroup)
{
    XmlElementCollector scheme("Font", Scheme::getDefaultResourceGroup());
    if (!scheme.parse(schemeFile, resourceGroup, "FontSystemFactory"))
        return 0;
    Logger& log = Logger::getSingleton();
    int made = 0;
    for (const XMLAttributes& entry : scheme.found) {
        const String file = FontSystemFont::definitionValue(entry, "Filename");
        const String group = FontSystemFont::definitionValue(entry, "ResourceGroup");
        XmlElementCollector definitions("Font", Font::getDefaultResourceGroup());
        if (file.empty() || !definitions.parse(file, group, "FontSystemFactory"))
            continue;
        for (const XMLAttributes& definition : definitions.found) {
            const String name = FontSystemFont::definitionValue(definition, "Name");
            if (FontSystemFont::definitionValue(definition, "Type") != getTypeName() ||
                FontManager::getSingleton().isDefined(name))
                continue;
            log.logEvent("Started creation of Font from its XML definition:");
            log.logEvent("---- CEGUI font name: " + name);
            log.logEvent("----       Font type: Pixmap");
            const String source = FontSystemFont::definitionValue(definition, "Filename");
            const String sourceGroup = FontSystemFont::definitionValue(definition, "ResourceGroup");
            log.logEvent("----     Source file: " + source +
                         " in resource group: " + (sourceGroup.empty() ? String("(Default)") : sourceGroup));
            try {
                std::unique_ptr<Font> font(create(definition));
                addToFontManager(*font);
                font.release();
                ++made;
            } catch (const CEGUI::Exception& e) {
                log.logEvent("FontSystemFactory: font " + name + " not made: " + e.getMessage(), Errors);
            }
        }
    }
    return made;
}

}  // namespace CEGUI
