#include "engine/canvas/html/HtmlTagHandlerFilter.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlFilterCell.h"
#include "engine/canvas/html/TagFilter.h"

namespace Ogre
{
void HtmlTagHandlerFilter::startTag(HtmlBuildContext& context)
{
    if (!context.currentCell)
        return;
    auto* cell = new HtmlFilterCell(TagFilter::castFrom(context.currentTag));
    context.currentCell->appendChild(cell);
    context.currentCell = cell;
}

void HtmlTagHandlerFilter::endTag(HtmlBuildContext& context)
{
    if (context.currentCell && context.currentCell->getTag() == context.currentTag && context.currentCell->getParent())
        context.currentCell = context.currentCell->getParent();
}
} // namespace Ogre
