#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagTd::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    readSizeWithPercent(attributes, u"width", width, widthIsPercent);
    height = attributes.getValueAsInteger(u"height", 0);
    background = readResourceNameAttribute(attributes, u"background", u"");
    colspan = attributes.getValueAsInteger(u"colspan", 1);
    rowspan = attributes.getValueAsInteger(u"rowspan", 1);
    bordercolor = readColourAttribute(attributes, u"bordercolor", HtmlColour::black());
    bgcolor = readColourAttribute(attributes, u"bgcolor", HtmlColour::zero());
    align = readAlignAttribute(attributes, u"align", 0);
    valign = readVAlignAttribute(attributes, u"valign", 2);
    nowrap = attributes.getValueAsBool(u"nowrap", false);
}
} // namespace Ogre
