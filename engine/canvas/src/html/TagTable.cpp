#include "engine/canvas/html/TagTable.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagTable::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    readSizeWithPercent(attributes, u"width", width, widthIsPercent);
    height = attributes.getValueAsInteger(u"height", 0);
    cellpadding = attributes.getValueAsInteger(u"cellpadding", 0);
    cellspacing = attributes.getValueAsInteger(u"cellspacing", 0);
    border = attributes.getValueAsInteger(u"border", 0);
    background = readResourceNameAttribute(attributes, u"background", u"");
    bordercolor = readColourAttribute(attributes, u"bordercolor", HtmlColour::black());
    bgcolor = readColourAttribute(attributes, u"bgcolor", HtmlColour::zero());
    align = readAlignAttribute(attributes, u"align", 0);
}
} // namespace Ogre
