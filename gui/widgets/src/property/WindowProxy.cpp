#include "gui/widgets/property/WindowProxy.h"

#include "engine/core/object/ExternalClassInfo.h"
#include "gui/widgets/property/PropertySet.h"
#include "gui/widgets/property/PropertySystem.h"

#include <CEGUI/CEGUI.h>

#include <map>

namespace CEGUI {
OGRE_IMPLEMENT_CLASS(WindowProxy, "WindowProxy", &Ogre::OgreObject::msClassInfo);

namespace {
Ogre::ClassInfo g_windowRecord;
const bool g_windowRecordBound = [] {
    Ogre::ClassInfo::registerClass(g_windowRecord, "CEGUIWindow", sizeof("CEGUIWindow") - 1,
                                   &WindowProxy::msClassInfo);
    Ogre::ExternalClassInfo::bind(typeid(Window), &g_windowRecord);
    return true;
}();
}  // namespace

struct WindowProxyTable
{
    std::map<const Window*, std::pair<WindowProxy*, Event::Connection>> proxies;

    static WindowProxyTable& get()
    {
        static WindowProxyTable table;
        return table;
    }

    static bool onDestructionStarted(const EventArgs& args)
    {
        Window* window = static_cast<const WindowEventArgs&>(args).window;
        auto& proxies = get().proxies;
        auto it = proxies.find(window);
        if (it != proxies.end()) {
            delete it->second.first;
            proxies.erase(it);
        }
        return false;
    }
};

const Ogre::ClassInfo* windowClassRecord() { return &g_windowRecord; }

WindowProxy* WindowProxy::of(Window* window)
{
    if (!window)
        return nullptr;
    auto& proxies = WindowProxyTable::get().proxies;
    auto it = proxies.find(window);
    if (it != proxies.end())
        return it->second.first;
    WindowProxy* proxy = new WindowProxy(window);
    Event::Connection connection = window->subscribeEvent(Window::EventDestructionStarted,
                                                          Event::Subscriber(&WindowProxyTable::onDestructionStarted));
    proxies.emplace(window, std::make_pair(proxy, connection));
    // The class is built now: path look-ups only find names its mirrors have made known.
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->getClassOf(*window);
    return proxy;
}

std::size_t WindowProxy::count() { return WindowProxyTable::get().proxies.size(); }

Ogre::PropertySet* WindowProxy::getPropertySet() const
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return nullptr;
    Ext::PropertySet* set = system->getClassOf(*d_window);
    return set ? set->getEngineSet() : nullptr;
}
}  // namespace CEGUI
