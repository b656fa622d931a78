#include "engine/canvas/html/HtmlTagHandlerTable.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlTableCell.h"
#include "engine/canvas/html/TagTable.h"
#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/TagTr.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
void HtmlTagHandlerTable::startTag(HtmlBuildContext& context)
{
    if (!context.currentCell)
        return;
    if (TagTable* table = TagTable::castFrom(context.currentTag))
    {
        auto* cell = new HtmlTableCell(table);
        context.currentCell->appendChild(cell);
        context.currentCell = cell;
        return;
    }
    // Other players write this markup: the current cell is checked, never assumed.
    auto* tableCell = dynamic_cast<HtmlTableCell*>(context.currentCell);
    if (TagTr* row = TagTr::castFrom(context.currentTag))
    {
        if (tableCell)
            tableCell->startRow(*row);
        else
            engineLog(ENGINE_LOG_ERROR, "HTML: a tr outside a table is taken as plain content");
        return;
    }
    if (TagTd* td = TagTd::castFrom(context.currentTag))
    {
        if (!tableCell)
        {
            engineLog(ENGINE_LOG_ERROR, "HTML: a td outside a table is taken as plain content");
            return;
        }
        auto* cell = new HtmlContainerCell();
        if (!tableCell->addCell(td, cell))
        {
            delete cell;
            return;
        }
        tableCell->appendChild(cell);
        context.currentCell = cell;
    }
}

void HtmlTagHandlerTable::endTag(HtmlBuildContext& context)
{
    if (TagTr::castFrom(context.currentTag))
        return;
    if (context.currentCell && context.currentCell->getTag() == context.currentTag && context.currentCell->getParent())
        context.currentCell = context.currentCell->getParent();
}
} // namespace Ogre
