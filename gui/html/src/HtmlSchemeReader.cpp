#include "gui/html/HtmlSchemeReader.h"

#include "gui/html/HtmlManager.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/Logger.h>
#include <CEGUI/Scheme.h>
#include <CEGUI/System.h>
#include <CEGUI/XMLAttributes.h>
#include <CEGUI/XMLParser.h>

#include <functional>

namespace CEGUI {
namespace {
bool run(const char* what, const String& name, const std::function<void(XMLParser&, HtmlSchemeReader&)>& parse)
{
    System* system = System::getSingletonPtr();
    XMLParser* parser = system ? system->getXMLParser() : nullptr;
    if (!parser || !HtmlManager::getSingletonPtr()) {
        if (Logger::getSingletonPtr())
            Logger::getSingleton().logEvent(String(what) + " - no GUI system, XML parser or HTML manager", Errors);
        return false;
    }
    HtmlSchemeReader reader;
    CEGUI_TRY
    {
        parse(*parser, reader);
    }
    CEGUI_CATCH(const std::exception& failure)
    {
        Logger::getSingleton().logEvent(String(what) + " - scheme " + name + " not read: " + failure.what(), Errors);
        return false;
    }
    return true;
}
}  // namespace

bool HtmlSchemeReader::loadScheme(const String& fileName, const String& resourceGroup)
{
    return run("HtmlSchemeReader::loadScheme", fileName, [&](XMLParser& parser, HtmlSchemeReader& reader) {
        parser.parseXMLFile(reader, fileName, "",
                            resourceGroup.empty() ? Scheme::getDefaultResourceGroup() : resourceGroup);
    });
}

bool HtmlSchemeReader::parseScheme(const String& text)
{
    return run("HtmlSchemeReader::parseScheme", "(memory)",
               [&](XMLParser& parser, HtmlSchemeReader& reader) { parser.parseXMLString(reader, text, ""); });
}

const String& HtmlSchemeReader::getDefaultResourceGroup() const
{
    return Scheme::getDefaultResourceGroup();
}

void HtmlSchemeReader::elementStart(const String& element, const XMLAttributes& attributes)
{
    // Nothing may be thrown back through the XML parser's C code: its parser would never
    // be freed. A bad element is logged and skipped.
    CEGUI_TRY
    {
        HtmlManager& manager = HtmlManager::getSingleton();
        if (element == "HtmlMapping") {
            const String target = attributes.getValueAsString("TargetType");
            const String alias = attributes.getValueAsString("Alias");
            manager.setInputMapping(alias.empty() ? target : alias, target, attributes.getValueAsString("WindowType"));
        } else if (element == "HtmlGlobalStyle") {
            manager.setDrawHyperlinkUnderline(attributes.getValueAsBool("DrawHyperlinkUnderline", false));
        }
    }
    CEGUI_CATCH(const std::exception& failure)
    {
        if (Logger::getSingletonPtr())
            Logger::getSingleton().logEvent("HtmlSchemeReader - element " + element + " skipped: " + failure.what(),
                                            Errors);
    }
}
}  // namespace CEGUI
