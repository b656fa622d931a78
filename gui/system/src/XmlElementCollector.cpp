#include "XmlElementCollector.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

XmlElementCollector::XmlElementCollector(const String& element, const String& defaultGroup)
    : element_(element), group_(defaultGroup)
{
}

void XmlElementCollector::elementStart(const String& element, const XMLAttributes& attributes)
{
    if (element == element_)
        found.push_back(attributes);
}

bool XmlElementCollector::parse(const String& file, const String& group, const char* caller)
{
    try {
        System::getSingleton().getXMLParser()->parseXMLFile(*this, file, "", group.empty() ? group_ : group);
        return true;
    } catch (const CEGUI::Exception& e) {
        Logger::getSingleton().logEvent(String(caller) + ": cannot read " + file + ": " + e.getMessage(), Errors);
        return false;
    }
}

}  // namespace CEGUI
