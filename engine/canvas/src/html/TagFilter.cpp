#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagFilter::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    align = readAlignAttribute(attributes, u"align", 0);
    mask = readIntAttribute(attributes, u"mask");
}
} // namespace Ogre
