#pragma once
// The client's additions to every window: the properties "TextParserType",
// "GeometryRenderEffectType", "PropertyAnimationFile", "Children" and "Events" (and
// "Items" on list boxes), added when the window manager creates a window, before a layout
// sets values. What a window carries beyond CEGUI's own members lives in a side table
// dropped when the window starts its destruction.
#include <CEGUI/String.h>

#include <string>

namespace Ogre {
class Property;
}

namespace CEGUI {
class Property;
class RenderedStringParser;
class Window;
class WindowAnimationSet;

enum EnumTextParserType { TPT_DEFAULT = 1, TPT_BASIC = 2, TPT_HTML = 3 };

class WindowExtensions
{
public:
    // Subscribes to the window manager; needs a CEGUI System. A second call does nothing.
    static void install();
    static void uninstall();
    // Adds the properties to one window (install does it for every new window).
    static void extend(Window& window);
    // The engine mirrors of "Children" and "Events"; null for any other property.
    static Ogre::Property* createMirror(const Property& property);

    static int getTextParserType(const Window& window);
    // 1 turns parsing off; 3 uses the HTML parser once one is set, else the basic one.
    static void setTextParserType(Window& window, int type);
    // The HTML controls' parser; null until they are built.
    static void setHtmlParser(RenderedStringParser* parser);

    // Empty when the window draws to a surface of its own or carries no effect.
    static String getGeometryRenderEffect(const Window& window);
    // Empty takes the effect off and destroys it; a name creates that registered effect
    // (CEGUI's UnknownObjectException for an unknown name, the old effect kept). A replaced
    // effect is destroyed.
    static void setGeometryRenderEffect(Window& window, const String& name);

    // Created on first use, owned by the side table; null from find when none.
    static WindowAnimationSet& getAnimationSet(Window& window);
    static WindowAnimationSet* findAnimationSet(const Window& window);
    // The set's name; empty without a set (none is created for reading).
    static String getPropertyAnimationFile(const Window& window);
    // Empty empties the set, any other name loads it; the name is kept only when that worked.
    static void setPropertyAnimationFile(Window& window, const String& name);
    // CEGUI 0.8 has no per-window pre-update hook: the host steps every set before it
    // injects the time pulse, applying each to its window's proxy.
    static void stepAnimations(float elapsed);
};
}  // namespace CEGUI
