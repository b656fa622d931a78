#include "gui/system/SchemeLoader.h"

#include "gui/html/HtmlModule.h"
#include "gui/html/HtmlSchemeReader.h"
#include "gui/system/FontSystemFactory.h"
#include "gui/system/GuiTextureFiles.h"
#include "gui/system/OgreRenderer.h"
#include "gui/widgets/WidgetRegistration.h"

#include <CEGUI/CEGUI.h>

#include <sstream>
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

// The scheme as CEGUI's own reader knows it: the same elements, attributes and text,
// without the elements our passes read (CEGUI logs each as an error).
class CeguiSchemeCopy : public XMLHandler
{
public:
    CeguiSchemeCopy() : xml_(out_, 0) {}
    const String& getDefaultResourceGroup() const override { return Scheme::getDefaultResourceGroup(); }
    void elementStart(const String& element, const XMLAttributes& attributes) override
    {
        if (skipDepth_ > 0 || SchemeLoader::isClientElement(element)) {
            ++skipDepth_;
            return;
        }
        xml_.openTag(element);
        for (size_t i = 0; i < attributes.getCount(); ++i)
            xml_.attribute(attributes.getName(i), attributes.getValue(i));
    }
    void elementEnd(const String&) override
    {
        if (skipDepth_ > 0)
            --skipDepth_;
        else
            xml_.closeTag();
    }
    void text(const String& text) override
    {
        if (skipDepth_ == 0)
            xml_.text(text);
    }
    String result() const { return String(reinterpret_cast<const utf8*>(out_.str().c_str())); }

private:
    std::ostringstream out_;
    XMLSerializer xml_;
    int skipDepth_ = 0;
};
}  // namespace

bool SchemeLoader::isClientElement(const String& element)
{
    return element == "HtmlMapping" || element == "HtmlGlobalStyle";
}

String SchemeLoader::ceguiSchemeText(const String& schemeFile, const String& resourceGroup)
{
    CeguiSchemeCopy copy;
    System::getSingleton().getXMLParser()->parseXMLFile(
        copy, schemeFile, "", resourceGroup.empty() ? Scheme::getDefaultResourceGroup() : resourceGroup);
    return copy.result();
}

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
    return schemes.createFromString(ceguiSchemeText(schemeFile, resourceGroup), XREA_RETURN);
}

}  // namespace CEGUI
