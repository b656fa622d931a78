#include "engine/canvas/html/HtmlTagHandlerMedia.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagDefaultHandler.h"
#include "engine/canvas/html/TagMedia.h"

namespace Ogre
{
void HtmlTagHandlerMedia::startTag(HtmlBuildContext& context)
{
    TagMedia* tag = TagMedia::castFrom(context.currentTag);
    if (!tag || !context.currentCell)
        return;
    HtmlCell* cell = context.renderInterface ? context.renderInterface->createCell(tag) : nullptr;
    if (cell)
        context.currentCell->appendChild(cell);
    else
        TagDefaultHandler::appendErrorText(context, u"Not Implement media tag");
}
} // namespace Ogre
