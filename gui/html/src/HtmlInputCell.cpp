#include "gui/html/HtmlInputCell.h"

#include "gui/bridge/GuiString.h"
#include "gui/html/HtmlInputCellInfo.h"
#include "gui/html/HtmlText.h"
#include "gui/html/HtmlWindowRenderer.h"
#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

#include <atomic>

namespace CEGUI {

HtmlInputCell::HtmlInputCell(Ogre::TagInput* element, const String& windowType)
    : Ogre::HtmlInputCell(element), d_windowType(windowType)
{
    setSize(static_cast<int>(element->width), static_cast<int>(element->height));
}

HtmlInputCell::~HtmlInputCell()
{
    destroyWidget();
}

const HtmlInputCellInfo& HtmlInputCell::getCellInfo()
{
    static const HtmlInputCellInfo info("HtmlInputCell", nullptr);
    return info;
}

const HtmlInputCellInfo& HtmlInputCell::getInputCellInfo() const
{
    return getCellInfo();
}

bool HtmlInputCell::isKindOf(const HtmlInputCellInfo& info) const
{
    return getInputCellInfo().isKindOf(info);
}

void HtmlInputCell::createWidget(Window* parent)
{
    d_parentWindow = parent;
}

void HtmlInputCell::destroyWidget()
{
    if (!d_widget)
        return;
    Window* widget = d_widget;
    d_widget = nullptr;
    // The parent may have taken its children down already.
    WindowManager* windows = WindowManager::getSingletonPtr();
    if (windows && windows->isAlive(widget))
        windows->destroyWindow(widget);
}

std::pair<String, String> HtmlInputCell::getValue() const
{
    if (!d_widget)
        return {String(), String()};
    return {d_widget->getText(), String()};
}

bool HtmlInputCell::elementVisible() const
{
    return getElement()->visible;
}

void HtmlInputCell::showIfAllowed(bool shown)
{
    if (d_widget)
        d_widget->setVisible(shown && elementVisible());
}

void HtmlInputCell::layout(int width, bool wrap, int filterMask)
{
    Ogre::HtmlInputCell::layout(width, wrap, filterMask);
    if (d_widget)
        return;
    createWidget(d_parentWindow);
    showIfAllowed(isVisible());
}

void HtmlInputCell::setVisible(bool visible)
{
    Ogre::HtmlInputCell::setVisible(visible);
    showIfAllowed(visible);
}

void HtmlInputCell::onNotDrawn()
{
    if (d_widget)
        d_widget->setVisible(false);
}

void HtmlInputCell::draw(Ogre::HtmlRenderInterface* renderer, int x, int y, int, int)
{
    if (!d_widget)
        return;
    if (!d_widget->isVisible())
        showIfAllowed(isVisible());
    Vector2f offset(0.0f, 0.0f);
    if (auto* bridge = dynamic_cast<HtmlWindowRenderer*>(renderer))
        offset = bridge->getOffset();
    d_widget->setPosition(UVector2(UDim(0, static_cast<float>(x + getX()) + offset.d_x),
                                   UDim(0, static_cast<float>(y + getY()) + offset.d_y)));
    d_widget->setSize(USize(UDim(0, static_cast<float>(getWidth())), UDim(0, static_cast<float>(getHeight()))));
}

Window* HtmlInputCell::createNamedWidget(const String& type, bool useElementName)
{
    static std::atomic<std::uint32_t> serial{0};
    const String elementName = toGuiString(getElement()->name);
    String name;
    if (useElementName && !elementName.empty()) {
        name = elementName;
        // Markup comes from other players: it never takes over an existing window's name.
        if (d_parentWindow && d_parentWindow->isChild(name)) {
            Logger::getSingleton().logEvent("WindowManager::createWindow - A Window object with the name '" + name +
                                                "' already exists within the system.",
                                            Warnings);
            name.clear();
        }
    }
    if (name.empty())
        name = (d_parentWindow ? d_parentWindow->getName() : String()) +
               PropertyHelper<std::uint32_t>::toString(++serial) + "__auto_";
    return WindowManager::getSingleton().createWindow(type, name);
}

void HtmlInputCell::refuseWidget(Window* widget, const char* gbkMessage)
{
    // Not left attached: a widget of the wrong class would outlive its cell.
    WindowManager::getSingleton().destroyWindow(widget);
    if (widget == d_widget)
        d_widget = nullptr;
    CEGUI_THROW(GenericException(toCEGUIString(gbkMessage) + d_windowType));
}

void HtmlInputCell::placeAtDocumentPosition(Window* widget) const
{
    int x = 0, y = 0;
    getOffsetTo(nullptr, x, y);
    widget->setPosition(UVector2(UDim(0, static_cast<float>(x)), UDim(0, static_cast<float>(y))));
    widget->setSize(USize(UDim(0, static_cast<float>(getWidth())), UDim(0, static_cast<float>(getHeight()))));
}
}  // namespace CEGUI
