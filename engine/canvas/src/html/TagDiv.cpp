#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagDiv::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    align = readAlignAttribute(attributes, u"align", 0);
    valign = readVAlignAttribute(attributes, u"valign", 1);
    background = readResourceNameAttribute(attributes, u"background", u"");
    if (attributes.exists(u"width"))
    {
        readSizeWithPercent(attributes, u"width", width, widthIsPercent);
        sizeGiven = true;
    }
    if (attributes.exists(u"height"))
    {
        height = attributes.getValueAsInteger(u"height", 0);
        sizeGiven = true;
    }
}
} // namespace Ogre
