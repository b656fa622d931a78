#include "engine/canvas/html/HtmlTagHandlerFont.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDivCell.h"
#include "engine/canvas/html/TagFont.h"

namespace Ogre
{
void HtmlTagHandlerFont::startTag(HtmlBuildContext& context)
{
    TagFont* font = TagFont::castFrom(context.currentTag);
    if (!font)
        return;
    context.fontStack.push_back({font});
    if (font->align != 0 && context.currentCell)
    {
        auto* block = new HtmlDivCell(nullptr);
        block->setWidthValue(100, 1);
        block->setHorizontalAlignment(font->align);
        block->setTag(font);
        context.currentCell->appendChild(block);
        context.currentCell = block;
    }
}

void HtmlTagHandlerFont::endTag(HtmlBuildContext& context)
{
    TagFont* font = TagFont::castFrom(context.currentTag);
    if (!font)
        return;
    if (context.fontStack.size() > 1)
        context.fontStack.pop_back();
    // Only a block this tag opened is closed.
    if (font->align != 0 && context.currentCell && context.currentCell->getTag() == font &&
        context.currentCell->getParent())
        context.currentCell = context.currentCell->getParent();
}
} // namespace Ogre
