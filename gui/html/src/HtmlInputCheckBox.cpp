#include "gui/html/HtmlInputCheckBox.h"

#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputCheckBox::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputCheckBox> info("HtmlInputCheckBox", &HtmlInputCell::getCellInfo());
    return info;
}

Window* HtmlInputCheckBox::createWindow(Window* parent)
{
    d_parentWindow = parent;
    Window* widget = createNamedWidget(d_windowType);
    auto* toggle = dynamic_cast<ToggleButton*>(widget);
    if (!toggle)
        refuseWidget(widget, "请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，CartoonImg类型不对：");
    if (parent) {
        widget->setMousePassThroughEnabled(parent->isMousePassThroughEnabled());
        parent->addChild(widget);
    }
    placeAtDocumentPosition(widget);
    toggle->setSelected(getElement()->checked);
    return widget;
}

void HtmlInputCheckBox::createWidget(Window* parent)
{
    d_widget = createWindow(parent);
    d_widget->setVisible(getElement()->visible);
    d_widget->setEnabled(getElement()->enabled);
    d_parentWindow = parent;
}
}  // namespace CEGUI
