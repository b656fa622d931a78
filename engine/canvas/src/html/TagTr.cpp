#include "engine/canvas/html/TagTr.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagTr::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    background = readResourceNameAttribute(attributes, u"background", u"");
    bordercolor = readColourAttribute(attributes, u"bordercolor", HtmlColour::black());
    bgcolor = readColourAttribute(attributes, u"bgcolor", HtmlColour::zero());
    align = readAlignAttribute(attributes, u"align", 0);
    valign = readVAlignAttribute(attributes, u"valign", 2);
}
} // namespace Ogre
