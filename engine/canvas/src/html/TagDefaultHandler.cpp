#include "engine/canvas/html/TagDefaultHandler.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlCellText.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/TagBase.h"
#include "engine/core/string/StringUtil.h"

namespace Ogre
{
HtmlCellText* TagDefaultHandler::appendErrorText(HtmlBuildContext& context, const std::u16string& text)
{
    if (!context.currentCell)
        return nullptr;
    auto* cell = new HtmlCellText(nullptr, nullptr, context.errorFont, context.renderInterface, text);
    context.currentCell->appendChild(cell);
    cell->measure();
    cell->setDescent(0);
    return cell;
}

void TagDefaultHandler::startTag(HtmlBuildContext& context)
{
    std::string className;
    if (context.currentTag)
        className = context.currentTag->getClassInfo()->getName().toString();
    appendErrorText(context, u"Can't find tag handler for tag :" + Ext::StringUtil::toWide(className));
}
} // namespace Ogre
