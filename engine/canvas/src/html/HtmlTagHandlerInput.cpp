#include "engine/canvas/html/HtmlTagHandlerInput.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagDefaultHandler.h"
#include "engine/canvas/html/TagInput.h"

namespace Ogre
{
void HtmlTagHandlerInput::startTag(HtmlBuildContext& context)
{
    TagInput* tag = TagInput::castFrom(context.currentTag);
    if (!tag || !context.currentCell)
        return;
    HtmlCell* cell = context.renderInterface ? context.renderInterface->createCell(tag) : nullptr;
    if (cell)
        context.currentCell->appendChild(cell);
    else
        TagDefaultHandler::appendErrorText(context, u"Not Implement input tag type:" + tag->type);
}
} // namespace Ogre
