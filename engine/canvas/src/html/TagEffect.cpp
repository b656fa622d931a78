#include "engine/canvas/html/TagEffect.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagEffect::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    src = readResourceNameAttribute(attributes, u"src", u"");
    width = attributes.getValueAsInteger(u"width", 0);
    height = attributes.getValueAsInteger(u"height", 0);
    align = readAlignAttribute(attributes, u"align", 0);
    valign = readVAlignAttribute(attributes, u"valign", 1);
}
} // namespace Ogre
