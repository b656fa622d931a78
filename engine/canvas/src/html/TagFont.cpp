#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/xml/XMLAttributes.h"

#include <cmath>

namespace Ogre
{
void TagFont::readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context)
{
    const TagFont* inherited = nullptr;
    for (TagBase* tag = getParent(); tag && !inherited; tag = tag->getParent())
        inherited = TagFont::castFrom(tag);
    if (!inherited && !context.fontStack.empty())
        inherited = context.fontStack.front().font;
    if (inherited)
    {
        name = inherited->name;
        size = inherited->size;
        colour = inherited->colour;
        align = inherited->align;
    }
    name = readResourceNameAttribute(attributes, u"name", name);
    if (attributes.exists(u"size"))
    {
        // Markup is outside input: a size beyond any int (or not a number) keeps the one
        // inherited instead of an undefined conversion.
        const float read = attributes.getValueAsFloat(u"size", static_cast<float>(size));
        if (std::isfinite(read) && read > -2147483520.0f && read < 2147483520.0f)
            size = static_cast<int>(read);
        else
            engineLog(ENGINE_LOG_ERROR, "[HTML] font size out of range, the inherited size is kept");
    }
    colour = readColourAttribute(attributes, u"color", colour);
    align = readAlignAttribute(attributes, u"align", align);
}
} // namespace Ogre
