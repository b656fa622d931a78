#include "engine/canvas/html/TagMedia.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagMedia::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    src = readResourceNameAttribute(attributes, u"src", u"");
    width = attributes.getValueAsInteger(u"width", 0);
    height = attributes.getValueAsInteger(u"height", 0);
    loop = attributes.getValueAsBool(u"loop", false);
    volume = attributes.getValueAsInteger(u"volume", 0);
}
} // namespace Ogre
