#include "gui/html/HtmlInputWindow.h"

#include "gui/html/THtmlInputCellInfo.h"
#include "gui/html/HtmlText.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputWindow::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputWindow> info("HtmlInputWindow", &HtmlInputCell::getCellInfo());
    return info;
}

Window* HtmlInputWindow::createWindow(Window* parent)
{
    d_parentWindow = parent;
    Window* widget = createNamedWidget(d_windowType);
    Ogre::TagInput* element = getElement();
    if (parent) {
        widget->setMousePassThroughEnabled(parent->isMousePassThroughEnabled());
        parent->addChild(widget);
    }
    widget->setText(toGuiString(element->name));
    placeAtDocumentPosition(widget);
    widget->setTooltipText(toGuiString(element->onclick));
    widget->setUserData(this);
    widget->setVisible(element->visible);
    widget->setEnabled(element->enabled);
    return widget;
}

void HtmlInputWindow::createWidget(Window* parent)
{
    d_widget = createWindow(parent);
    d_parentWindow = parent;
}
}  // namespace CEGUI
