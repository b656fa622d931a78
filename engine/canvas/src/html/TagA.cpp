#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagA::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    href = attributes.getValueAsString(u"href");
    id = attributes.getValueAsInteger(u"id", 0);
    value = attributes.getValueAsString(u"value");
}
} // namespace Ogre
