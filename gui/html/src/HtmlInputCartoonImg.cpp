#include "gui/html/HtmlInputCartoonImg.h"

#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlText.h"
#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>

namespace CEGUI {
namespace {
// The animated-image widget is recognised by its two properties, so this layer needs
// none of the widget library's headers.
bool isCartoonImg(const Window* widget)
{
    return widget->isPropertyPresent("CartoonImage") && widget->isPropertyPresent("RangeTime");
}

long leadingInteger(const std::u16string& text)
{
    const std::string narrow(text.begin(), text.end());
    return std::strtol(narrow.c_str(), nullptr, 10);
}

double leadingNumber(const std::u16string& text)
{
    const std::string narrow(text.begin(), text.end());
    return std::strtod(narrow.c_str(), nullptr);
}
}  // namespace

const HtmlInputCellInfo& HtmlInputCartoonImg::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputCartoonImg> info("HtmlInputCartoonImg", &HtmlInputCell::getCellInfo());
    return info;
}

Window* HtmlInputCartoonImg::createWindow(Window* parent)
{
    d_parentWindow = parent;
    Window* widget = createNamedWidget(d_windowType);
    if (!isCartoonImg(widget))
        refuseWidget(widget, "请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，CartoonImg类型不对：");
    widget->setMousePassThroughEnabled(true);
    if (parent)
        parent->addChild(widget);
    Ogre::TagInput* element = getElement();
    // Frame counts come from markup: bound them so a huge "cnt" cannot stall the GUI.
    const long frames = std::min(leadingInteger(element->cnt), 1000L);
    const String icon = toGuiString(element->icon);
    for (long i = 1; i <= frames; ++i)
        widget->setProperty("CartoonImage", icon + PropertyHelper<std::int32_t>::toString(static_cast<std::int32_t>(i)));
    widget->setProperty("RangeTime", PropertyHelper<float>::toString(static_cast<float>(leadingNumber(element->value))));
    placeAtDocumentPosition(widget);
    widget->setAlwaysOnTop(true);
    widget->setUserData(this);
    return widget;
}

void HtmlInputCartoonImg::createWidget(Window* parent)
{
    d_widget = createWindow(parent);
    d_widget->subscribeEvent(Window::EventMouseClick, [this](const EventArgs& args) {
        return onMouseEvent(args, HtmlCtrl::EventCarImgClicked);
    });
    d_widget->subscribeEvent(Window::EventMouseEntersArea, [this](const EventArgs& args) {
        return onMouseEvent(args, HtmlCtrl::EventCarImgMouseEnter);
    });
    d_widget->subscribeEvent(Window::EventMouseLeavesArea, [this](const EventArgs& args) {
        return onMouseEvent(args, HtmlCtrl::EventCarImgMouseLeave);
    });
    d_parentWindow = parent;
}

bool HtmlInputCartoonImg::onMouseEvent(const EventArgs& args, const String& eventName)
{
    if (!d_parentWindow)
        return true;
    const auto& mouse = static_cast<const MouseEventArgs&>(args);
    HtmlItemEventArgs itemArgs(mouse.window);
    itemArgs.position = mouse.position;
    itemArgs.moveDelta = mouse.moveDelta;
    itemArgs.button = mouse.button;
    itemArgs.sysKeys = mouse.sysKeys;
    itemArgs.wheelChange = mouse.wheelChange;
    itemArgs.clickCount = mouse.clickCount;
    itemArgs.text = toGuiString(getElement()->name);
    itemArgs.id = getElement()->id;
    d_parentWindow->fireEvent(eventName, itemArgs, HtmlCtrl::EventNamespace);
    return true;
}
}  // namespace CEGUI
