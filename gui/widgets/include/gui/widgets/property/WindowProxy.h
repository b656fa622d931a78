#pragma once
// The engine object that stands for a GUI window: CEGUI's windows cannot derive from
// OgreObject, so engine code, data binding and animation hold this proxy, made on demand
// and dropped when the window starts its destruction. Its property set is the engine set
// of the window's property class.
#include "engine/core/object/OgreObject.h"

namespace CEGUI {
class Window;

class WindowProxy : public Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(WindowProxy)
public:
    // The window's proxy, created on first use; null for a null window.
    static WindowProxy* of(Window* window);
    // The window behind an engine object address handed to a property (the proxy's).
    static Window* windowAt(void* object) { return static_cast<WindowProxy*>(object)->d_window; }
    static std::size_t count();

    Window* getWindow() const { return d_window; }
    Ogre::PropertySet* getPropertySet() const override;

private:
    explicit WindowProxy(Window* window) : d_window(window) {}
    ~WindowProxy() override = default;
    friend struct WindowProxyTable;

    Window* d_window;
};

// The record of CEGUI's window class, bound to CEGUI::Window for ExternalClassInfo.
const Ogre::ClassInfo* windowClassRecord();
}  // namespace CEGUI
