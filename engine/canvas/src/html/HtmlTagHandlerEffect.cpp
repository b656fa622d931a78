#include "engine/canvas/html/HtmlTagHandlerEffect.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagDefaultHandler.h"
#include "engine/canvas/html/TagEffect.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
void HtmlTagHandlerEffect::startTag(HtmlBuildContext& context)
{
    TagEffect* tag = TagEffect::castFrom(context.currentTag);
    if (!tag || !context.currentCell)
        return;
    HtmlCell* cell = context.renderInterface ? context.renderInterface->createCell(tag) : nullptr;
    if (!cell)
    {
        TagDefaultHandler::appendErrorText(context, u"Not Implement effect tag");
        return;
    }
    auto* container = dynamic_cast<HtmlContainerCell*>(cell);
    if (!container)
    {
        // Only a container can take the element's content.
        engineLog(ENGINE_LOG_ERROR, "HTML: the effect cell of the renderer is no container");
        context.currentCell->appendChild(cell);
        return;
    }
    context.currentCell->appendChild(container);
    context.currentCell = container;
}

void HtmlTagHandlerEffect::endTag(HtmlBuildContext& context)
{
    if (context.currentCell && context.currentCell->getTag() == context.currentTag && context.currentCell->getParent())
        context.currentCell = context.currentCell->getParent();
}
} // namespace Ogre
