#include "engine/canvas/html/HtmlTagHandlerImg.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlImgCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagImg.h"

namespace Ogre
{
void HtmlTagHandlerImg::startTag(HtmlBuildContext& context)
{
    TagImg* tag = TagImg::castFrom(context.currentTag);
    if (!tag || !context.currentCell)
        return;
    int width = 0;
    int height = 0;
    // An empty name (absent or refused) is never looked up.
    if (!tag->src.empty() && context.renderInterface)
        context.renderInterface->getImageSize(tag->src, width, height);
    // The tag's sizes are floats read from ints (the largest int comes back as 2^31):
    // through a wider integer into the layout's extent.
    if (tag->width != 0.0f)
        width = HtmlCell::clampExtent(static_cast<long long>(tag->width));
    if (tag->height != 0.0f)
        height = HtmlCell::clampExtent(static_cast<long long>(tag->height));
    auto* cell = new HtmlImgCell(tag);
    cell->setSize(width, height);
    cell->setLink(context.currentLink);
    cell->setDescent(0);
    context.currentCell->appendChild(cell);
}
} // namespace Ogre
