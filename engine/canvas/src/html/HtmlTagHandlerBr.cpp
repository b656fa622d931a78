#include "engine/canvas/html/HtmlTagHandlerBr.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlBrCell.h"
#include "engine/canvas/html/TagBr.h"

namespace Ogre
{
void HtmlTagHandlerBr::startTag(HtmlBuildContext& context)
{
    if (!context.currentCell)
        return;
    auto* cell = new HtmlBrCell(TagBr::castFrom(context.currentTag));
    context.currentCell->appendChild(cell);
    cell->setSize(0, 10);
}
} // namespace Ogre
