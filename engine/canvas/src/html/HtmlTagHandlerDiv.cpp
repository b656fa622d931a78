#include "engine/canvas/html/HtmlTagHandlerDiv.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDivCell.h"
#include "engine/canvas/html/TagDiv.h"

namespace Ogre
{
void HtmlTagHandlerDiv::startTag(HtmlBuildContext& context)
{
    if (!context.currentCell)
        return;
    auto* cell = new HtmlDivCell(TagDiv::castFrom(context.currentTag));
    context.currentCell->appendChild(cell);
    context.currentCell = cell;
}

void HtmlTagHandlerDiv::endTag(HtmlBuildContext& context)
{
    if (context.currentCell && context.currentCell->getTag() == context.currentTag && context.currentCell->getParent())
        context.currentCell = context.currentCell->getParent();
}
} // namespace Ogre
