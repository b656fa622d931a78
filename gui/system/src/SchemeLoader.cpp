#include "gui/system/SchemeLoader.h"

#include "gui/html/HtmlModule.h"
#include "gui/html/HtmlSchemeReader.h"
#include "gui/system/FontSystemFactory.h"
#include "gui/system/GuiTextureFiles.h"
#include "gui/system/OgreRenderer.h"
#include "gui/widgets/WidgetRegistration.h"

#include <CEGUI/CEGUI.h>

#include <vector>

namespace CEGUI {
namespace {
// The renderer sets of a scheme with the renderer names each lists.
class RendererSetReader : public XMLHandler
{
public:
    const String& getDefaultResourceGroup() const override { return Scheme::getDefaultResourceGroup(); }
    void elementStart(const String& element, const XMLAttributes& attributes) override
    {
        if (element == "WindowRendererSet") {
            sets.emplace_back();
            inSet = true;
        } else if (element == "WindowRendererFactory" && inSet) {
            const String name = attributes.getValueAsString("name");
            if (!name.empty())
                sets.back().push_back(name);
        }
    }
    void elementEnd(const String& element) override
    {
        if (element == "WindowRendererSet")
            inSet = false;
    }

    std::vector<std::vector<String>> sets;
    bool inSet = false;
};
}  // namespace

int SchemeLoader::registerSchemeRenderers(const String& schemeFile, const String& resourceGroup)
{
    RendererSetReader reader;
    try {
        System::getSingleton().getXMLParser()->parseXMLFile(reader, schemeFile, "",
                                                         resourceGroup.empty() ? Scheme::getDefaultResourceGroup()
                                                                               : resourceGroup);
    } catch (const CEGUI::Exception& e) {
        Logger::getSingleton().logEvent("SchemeLoader: cannot read " + schemeFile + ": " + e.getMessage(), Errors);
        return 0;
    }
    // In the renderer set's order: the HTML controls', then the widgets'.
    for (const std::vector<String>& listed : reader.sets) {
        HtmlModule::registerWindowRenderers(listed);
        WidgetRegistration::registerWindowRenderers(listed);
    }
    return static_cast<int>(reader.sets.size());
}

Scheme& SchemeLoader::load(const String& schemeFile, const String& resourceGroup)
{
    SchemeManager& schemes = SchemeManager::getSingleton();
    if (FontSystemFactory* fonts = Ext::OgreRenderer::getFontSystemFactory())
        fonts->createSchemeFonts(schemeFile, resourceGroup);
    GuiTextureFiles::createSchemeTextures(schemeFile, resourceGroup);
    registerSchemeRenderers(schemeFile, resourceGroup);
    HtmlSchemeReader::loadScheme(schemeFile, resourceGroup);
    return schemes.createFromFile(schemeFile, resourceGroup, XREA_RETURN);
}

}  // namespace CEGUI
