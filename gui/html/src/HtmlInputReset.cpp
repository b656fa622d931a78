#include "gui/html/HtmlInputReset.h"

#include "gui/html/THtmlInputCellInfo.h"

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputReset::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputReset> info("HtmlInputReset", &HtmlInputButton::getCellInfo());
    return info;
}

bool HtmlInputReset::onClicked(const EventArgs&)
{
    return true;
}
}  // namespace CEGUI
