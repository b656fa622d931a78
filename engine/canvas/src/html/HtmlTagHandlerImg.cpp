#include "engine/canvas/html/HtmlTagHandlerImg.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlImgCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagImg.h"

#include <algorithm>
#include <climits>

namespace Ogre
{
namespace
{
// The tag keeps its sizes as floats read from ints: INT_MAX rounds up to 2^31, which no
// int holds, so the size saturates.
int sizeFromTag(float value)
{
    return static_cast<int>(std::clamp(static_cast<double>(value), double(INT_MIN), double(INT_MAX)));
}
} // namespace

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
    if (tag->width != 0.0f)
        width = sizeFromTag(tag->width);
    if (tag->height != 0.0f)
        height = sizeFromTag(tag->height);
    auto* cell = new HtmlImgCell(tag);
    cell->setSize(width, height);
    cell->setLink(context.currentLink);
    cell->setDescent(0);
    context.currentCell->appendChild(cell);
}
} // namespace Ogre
