#include "gui/html/HtmlInputSubmit.h"

#include "gui/html/THtmlInputCellInfo.h"

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputSubmit::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputSubmit> info("HtmlInputSubmit", &HtmlInputButton::getCellInfo());
    return info;
}

bool HtmlInputSubmit::onClicked(const EventArgs&)
{
    return true;
}
}  // namespace CEGUI
