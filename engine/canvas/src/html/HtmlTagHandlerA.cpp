#include "engine/canvas/html/HtmlTagHandlerA.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/TagA.h"

namespace Ogre
{
void HtmlTagHandlerA::startTag(HtmlBuildContext& context)
{
    context.currentLink = TagA::castFrom(context.currentTag);
}

void HtmlTagHandlerA::endTag(HtmlBuildContext& context)
{
    context.currentLink = nullptr;
}
} // namespace Ogre
