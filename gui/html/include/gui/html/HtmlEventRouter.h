#pragma once
// Turns an HTML control's mouse events into its link hover, press and click events.
#include <CEGUI/Event.h>
#include <CEGUI/Vector.h>

#include <vector>

namespace Ogre {
class TagA;
}

namespace CEGUI {
class EventArgs;
class HtmlCtrl;


class HtmlEventRouter
{
public:
    explicit HtmlEventRouter(HtmlCtrl* control);
    ~HtmlEventRouter();
    HtmlEventRouter(const HtmlEventRouter&) = delete;
    HtmlEventRouter& operator=(const HtmlEventRouter&) = delete;

    // Forgets the hovered and pressed links without firing: their elements may be gone.
    void clearHoveredLink();
    Ogre::TagA* getHoveredLink() const { return d_hoveredLink; }
    Ogre::TagA* getPressedLink() const { return d_pressedLink; }

private:
    Ogre::TagA* linkAt(const Vector2f& screenPosition) const;
    void setHoveredLink(Ogre::TagA* link);
    void fireLinkEvent(const String& name, Ogre::TagA* link, const String& text, int button);

    bool onDoubleClick(const EventArgs& args);
    bool onButtonDown(const EventArgs& args);
    bool onButtonUp(const EventArgs& args);
    bool onMove(const EventArgs& args);
    bool onLeave(const EventArgs& args);

    std::vector<Event::Connection> d_connections;
    HtmlCtrl* d_control;
    Ogre::TagA* d_hoveredLink = nullptr;
    // A click needs press and release on one link.
    Ogre::TagA* d_pressedLink = nullptr;
};
}  // namespace CEGUI
