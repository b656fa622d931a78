#include "engine/canvas/html/HtmlTagHandlerText.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlCellText.h"
#include "engine/canvas/html/TagText.h"

namespace Ogre
{
void HtmlTagHandlerText::startTag(HtmlBuildContext& context)
{
    TagText* tag = TagText::castFrom(context.currentTag);
    if (!tag || !context.currentCell)
        return;
    auto* cell = new HtmlCellText(tag, context.currentLink, context.currentFont(), context.renderInterface, tag->text);
    context.currentCell->appendChild(cell);
    cell->measure();
}
} // namespace Ogre
