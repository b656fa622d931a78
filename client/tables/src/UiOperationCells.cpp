#include "client/tables/UiOperationCells.h"

#include "client/tables/ICreateeActorMovementCfg.h"
#include "client/tables/TableReader.h"
#include "tessel/string/StringUtil.h"

void parseUiOperations(const std::string& cell, bool acceptComboSelect, std::vector<std::int32_t>& out)
{
    out.clear();
    for (const auto& piece : splitCell(cell, "#"))
    {
        if (Tessel::StringUtil::compareNoCase(piece.c_str(), "左键点击") == 0)
            out.push_back(UiOpLeftClick);
        else if (acceptComboSelect && Tessel::StringUtil::compareNoCase(piece.c_str(), "ComBox选中") == 0)
            out.push_back(UiOpComboSelect);
        else if (Tessel::StringUtil::compareNoCase(piece.c_str(), "全局事件") == 0)
            out.push_back(UiOpGlobalEvent);
    }
}
