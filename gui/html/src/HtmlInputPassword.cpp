#include "gui/bridge/RegexMatcher.h"
#include "gui/html/HtmlInputPassword.h"

#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputPassword::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputPassword> info("HtmlInputPassword", &HtmlInputText::getCellInfo());
    return info;
}

void HtmlInputPassword::createWidget(Window* parent)
{
    d_widget = createWindow(parent);
    static_cast<Editbox*>(d_widget)->setTextMasked(true);
    d_widget->setVisible(getElement()->visible);
    d_widget->setEnabled(getElement()->enabled);
    d_parentWindow = parent;
}
}  // namespace CEGUI
