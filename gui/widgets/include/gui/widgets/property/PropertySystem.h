#pragma once
// The registry of the GUI's property classes and of the mirrors of GUI properties. A
// window's class path is its look, its renderer and its type, innermost first, then
// "Window.Base"; each path's class and engine set are built the first time a window
// reaches it, so the work happens once per path and windows carry nothing.
#include <CEGUI/String.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Ogre {
class Property;
}

namespace CEGUI {
class Property;
class Window;
namespace Ext {
class PropertySet;
}

class PropertySystem
{
public:
    static const String BasePath;    // "Base"
    static const String WindowPath;  // "Window.Base"

    // One registry; a second one throws.
    PropertySystem();
    ~PropertySystem();
    PropertySystem(const PropertySystem&) = delete;
    PropertySystem& operator=(const PropertySystem&) = delete;
    static PropertySystem* getSingletonPtr() { return s_singleton; }
    static PropertySystem& getSingleton();

    Ext::PropertySet* getPropertySet(const String& path) const;
    // A path registered already: AlreadyExistsException.
    Ext::PropertySet* createPropertySet(const String& path);
    // The registered class, or a new empty one (second: created).
    std::pair<Ext::PropertySet*, bool> obtainPropertySet(const String& path);
    void destroyPropertySet(const String& path);

    // "Look.Renderer.Type.Window.Base", parts left out when absent; the type without "CEGUI/".
    static String classPathOf(const Window& window);
    // The window's class, built on first use from the window's properties: the window
    // class's first, then the rest as the path's own.
    Ext::PropertySet* getClassOf(const Window& window);
    // Moves the window to N.P; the class only when this call created it (a copy of P).
    Ext::PropertySet* derivePropertyClass(const Window& window, const String& name);
    // Moves the window from N.P back to P. False, nothing changed, when the path does not
    // begin with the segment N or is N itself (a window never loses its whole class).
    bool underivePropertyClass(const Window& window, const String& name);

    // Builds the typed mirror of a GUI property it knows, null for the others.
    using MirrorFactory = std::function<Ogre::Property*(const Property&)>;
    // Consulted in order of adding, after the window class's own.
    void addMirrorFactory(MirrorFactory factory) { d_factories.push_back(std::move(factory)); }

    // Access by name through the window's class, the window as receiver; an unknown name
    // throws UnknownObjectException naming the class path.
    String getProperty(const Window& window, const String& name);
    void setProperty(Window& window, const String& name, const String& value);
    bool isPropertyDefault(const Window& window, const String& name);
    String getPropertyDefault(const Window& window, const String& name);
    // underivePropertyClass, then the class left is destroyed.
    bool releasePropertyClass(const Window& window, const String& name);

    // The GUI property's mirror: the typed one a factory builds for it, else a string
    // mirror; made on first request, the same object afterwards.
    Ogre::Property* getMirror(Property* property);
    // Registers a typed mirror (owned by the registry); replaces none.
    void setMirror(Property* property, Ogre::Property* mirror);
    // The GUI property a mirror stands for; null when none.
    Property* findProperty(const Ogre::Property* mirror) const;

    // Through the mirror's GUI property with the window as receiver; a mirror that stands for
    // no GUI property throws UnknownObjectException.
    String getPropertyByMirror(const Window& window, const Ogre::Property* mirror) const;
    void setPropertyByMirror(Window& window, const Ogre::Property* mirror, const String& value) const;

private:
    Ext::PropertySet* buildClass(const Window& window, const String& path);
    const Ext::PropertySet& windowClass();
    bool onWindowDestroyed(const Window* window);

    std::vector<MirrorFactory> d_factories;
    std::map<String, std::unique_ptr<Ext::PropertySet>> d_sets;
    std::map<const Property*, std::unique_ptr<Ogre::Property>> d_mirrors;
    std::map<const Ogre::Property*, Property*> d_backPointers;
    struct Overrides;
    std::unique_ptr<Overrides> d_overrides;
    static PropertySystem* s_singleton;
};
}  // namespace CEGUI
