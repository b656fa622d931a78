#include "gui/html/HtmlEventRouter.h"

#include "gui/bridge/TargetRoot.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlText.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagA.h"

#include <CEGUI/CEGUI.h>

#include <cmath>

namespace CEGUI {

HtmlEventRouter::HtmlEventRouter(HtmlCtrl* control) : d_control(control)
{
    if (!control)
        return;
    d_connections.push_back(control->subscribeEvent(Window::EventMouseDoubleClick,
                                                    Event::Subscriber(&HtmlEventRouter::onDoubleClick, this)));
    d_connections.push_back(control->subscribeEvent(Window::EventMouseButtonDown,
                                                    Event::Subscriber(&HtmlEventRouter::onButtonDown, this)));
    d_connections.push_back(
        control->subscribeEvent(Window::EventMouseButtonUp, Event::Subscriber(&HtmlEventRouter::onButtonUp, this)));
    d_connections.push_back(
        control->subscribeEvent(Window::EventMouseMove, Event::Subscriber(&HtmlEventRouter::onMove, this)));
    d_connections.push_back(
        control->subscribeEvent(Window::EventMouseEntersSurface, Event::Subscriber(&HtmlEventRouter::onMove, this)));
    d_connections.push_back(
        control->subscribeEvent(Window::EventMouseLeavesSurface, Event::Subscriber(&HtmlEventRouter::onLeave, this)));
}

HtmlEventRouter::~HtmlEventRouter()
{
    for (Event::Connection& connection : d_connections)
        connection->disconnect();
}

void HtmlEventRouter::clearHoveredLink()
{
    d_hoveredLink = nullptr;
    d_pressedLink = nullptr;
}

Ogre::TagA* HtmlEventRouter::linkAt(const Vector2f& screenPosition) const
{
    Ogre::HtmlContainerCell* root = d_control->getDocument()->getRootCell();
    if (!root)
        return nullptr;
    const Vector2f local = CoordConverter::screenToWindow(*d_control, screenPosition);
    return root->getLinkAt(static_cast<int>(std::floor(local.d_x)), static_cast<int>(std::floor(local.d_y)));
}

void HtmlEventRouter::fireLinkEvent(const String& name, Ogre::TagA* link, const String& text, int button)
{
    HtmlItemEventArgs args(d_control);
    if (TargetRoot* root = TargetRoot::getSystemRoot()) {
        args.position = root->getContext().getMouseCursor().getPosition();
        args.sysKeys = root->getSystemKeys();
    }
    args.button = static_cast<MouseButton>(button);
    args.text = text;
    args.id = link ? link->id : 0;
    d_control->fireEvent(name, args, HtmlCtrl::EventNamespace);
}

void HtmlEventRouter::setHoveredLink(Ogre::TagA* link)
{
    if (link == d_hoveredLink)
        return;
    Ogre::TagA* previous = d_hoveredLink;
    d_hoveredLink = link;
    if (previous) {
        previous->setHovered(false);
        fireLinkEvent(HtmlCtrl::EventItemMouseLeave, previous, toGuiString(previous->value), NoButton);
    }
    if (link) {
        link->setHovered(true);
        fireLinkEvent(HtmlCtrl::EventItemMouseEnter, link, toGuiString(link->value), NoButton);
    }
    d_control->invalidate();
}

bool HtmlEventRouter::onDoubleClick(const EventArgs&)
{
    return true;
}

bool HtmlEventRouter::onButtonDown(const EventArgs& args)
{
    const auto& mouse = static_cast<const MouseEventArgs&>(args);
    if (d_pressedLink)
        d_pressedLink->setPressed(false);
    d_pressedLink = linkAt(mouse.position);
    if (d_pressedLink) {
        d_pressedLink->setPressed(true);
        d_control->invalidate();
    }
    return true;
}

bool HtmlEventRouter::onButtonUp(const EventArgs& args)
{
    const auto& mouse = static_cast<const MouseEventArgs&>(args);
    Ogre::TagA* link = linkAt(mouse.position);
    Ogre::TagA* pressed = d_pressedLink;
    d_pressedLink = nullptr;
    if (pressed) {
        pressed->setPressed(false);
        d_control->invalidate();
        if (link != pressed)
            return true;
    }
    if (link && pressed) {
        if (!link->value.empty())
            fireLinkEvent(HtmlCtrl::EventButtonClicked, link, toGuiString(link->value), mouse.button);
        else
            fireLinkEvent(HtmlCtrl::EventHrefClicked, link, toGuiString(link->href), mouse.button);
    } else if (!link) {
        MouseEventArgs copy = mouse;
        copy.handled = 0;
        d_control->fireEvent(HtmlCtrl::EventClickOnSpace, copy, HtmlCtrl::EventNamespace);
    }
    return true;
}

bool HtmlEventRouter::onMove(const EventArgs& args)
{
    setHoveredLink(linkAt(static_cast<const MouseEventArgs&>(args).position));
    return true;
}

bool HtmlEventRouter::onLeave(const EventArgs&)
{
    setHoveredLink(nullptr);
    return true;
}
}  // namespace CEGUI
