#include "gui/html/HtmlInputButton.h"

#include "gui/bridge/TargetRoot.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlText.h"
#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputButton::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputButton> info("HtmlInputButton", &HtmlInputWindow::getCellInfo());
    return info;
}

void HtmlInputButton::createWidget(Window* parent)
{
    Window* widget = createWindow(parent);
    d_widget = widget;
    if (!dynamic_cast<PushButton*>(widget))
        refuseWidget(widget, "请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，PushButton类型不对：");
    widget->subscribeEvent(PushButton::EventClicked, Event::Subscriber(&HtmlInputButton::onClicked, this));
    d_parentWindow = parent;
}

bool HtmlInputButton::onClicked(const EventArgs&)
{
    CEGUI_TRY
    {
        if (!d_parentWindow)
            return true;
        HtmlItemEventArgs args(d_widget);
        if (TargetRoot* root = TargetRoot::getSystemRoot()) {
            args.position = root->getContext().getMouseCursor().getPosition();
            args.sysKeys = root->getSystemKeys();
        }
        args.button = LeftButton;
        args.text = toGuiString(getElement()->value);
        args.id = getElement()->id;
        d_parentWindow->fireEvent(HtmlCtrl::EventButtonClicked, args, HtmlCtrl::EventNamespace);
    }
    CEGUI_CATCH(...)
    {
        // A handler's failure stays with the handler.
    }
    return true;
}
}  // namespace CEGUI
