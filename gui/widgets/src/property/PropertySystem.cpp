#include "gui/widgets/property/PropertySystem.h"

#include "gui/widgets/WindowExtensions.h"
#include "gui/widgets/property/CEGUIBoolProperty.h"
#include "gui/widgets/property/CEGUICompositeProperty.h"
#include "gui/widgets/property/CEGUIEnumProperty.h"
#include "gui/widgets/property/CEGUIStringProperty.h"
#include "gui/widgets/property/GuiMirror.h"
#include "gui/widgets/property/PropertySet.h"

#include "engine/core/property/PropertySet.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
const String PropertySystem::BasePath("Base");
const String PropertySystem::WindowPath("Window.Base");
PropertySystem* PropertySystem::s_singleton = nullptr;

namespace {
// The string mirror's accessor: the GUI property's own text, with the window as receiver.
class StringMirrorValue : public Ogre::PropertyValue<String>
{
public:
    String get(const Ogre::Property* property, void* object) const override
    {
        return PropertySystem::getSingleton().getPropertyByMirror(*WindowProxy::windowAt(object), property);
    }
    void set(const Ogre::Property* property, void* object, String value) override
    {
        PropertySystem::getSingleton().setPropertyByMirror(*WindowProxy::windowAt(object), property, value);
    }
};

std::string narrow(const String& text) { return std::string(text.c_str()); }

template <class Adapter, class T>
Ogre::Property* windowMirror(const Property& property, std::uint32_t flags, std::function<T(const Window&)> get,
                             std::function<void(Window&, T)> set)
{
    return new GuiMirror<Adapter, T>(new WindowValue<Window, T>(std::move(get), std::move(set)), flags,
                                     Ogre::TOgreName(narrow(property.getName())), narrow(property.getHelp()));
}

// Typed mirrors of the window class's properties, on the window's own accessors.
Ogre::Property* standardMirror(const Property& p)
{
    // The window class's own (0.8 defines some on its element bases) and the ones every
    // window gets from us.
    const String& origin = p.getOrigin();
    if (origin != "Element" && origin != "NamedElement" && origin != "Window" && origin != "Korvellin")
        return nullptr;
    const String& name = p.getName();
    if (name == "Area")
        return windowMirror<Ogre::CEGUIURectProperty, URect>(
            p, 2, [](const Window& w) { return w.getArea(); }, [](Window& w, URect v) { w.setArea(v); });
    if (name == "Position")
        return windowMirror<Ogre::CEGUIUVector2Property, UVector2>(
            p, 0, [](const Window& w) { return w.getPosition(); }, [](Window& w, UVector2 v) { w.setPosition(v); });
    if (name == "Margin")
        return windowMirror<Ogre::CEGUIUBoxProperty, UBox>(
            p, 0, [](const Window& w) { return w.getMargin(); }, [](Window& w, UBox v) { w.setMargin(v); });
    if (name == "Alpha")
        return windowMirror<Ogre::RealProperty, float>(
            p, 0, [](const Window& w) { return w.getAlpha(); }, [](Window& w, float v) { w.setAlpha(v); });
    if (name == "Visible")
        return windowMirror<Ogre::CEGUIBoolProperty, bool>(
            p, 0, [](const Window& w) { return w.isVisible(); }, [](Window& w, bool v) { w.setVisible(v); });
    if (name == "Disabled")
        return windowMirror<Ogre::CEGUIBoolProperty, bool>(
            p, 0, [](const Window& w) { return w.isDisabled(); }, [](Window& w, bool v) { w.setEnabled(!v); });
    if (name == "Text")
        return windowMirror<Ogre::CEGUIStringProperty, String>(
            p, 0, [](const Window& w) { return w.getText(); }, [](Window& w, String v) { w.setText(v); });
    if (name == "VerticalAlignment")
        return windowMirror<Ogre::CEGUIVerticalAlignmentProperty, VerticalAlignment>(
            p, 0, [](const Window& w) { return w.getVerticalAlignment(); },
            [](Window& w, VerticalAlignment v) { w.setVerticalAlignment(v); });
    if (name == "HorizontalAlignment")
        return windowMirror<Ogre::CEGUIHorizontalAlignmentProperty, HorizontalAlignment>(
            p, 0, [](const Window& w) { return w.getHorizontalAlignment(); },
            [](Window& w, HorizontalAlignment v) { w.setHorizontalAlignment(v); });
    if (name == "GeometryRenderEffectType")
        return windowMirror<Ogre::CEGUIStringProperty, String>(
            p, 0x10000, [](const Window& w) { return WindowExtensions::getGeometryRenderEffect(w); },
            [](Window& w, String v) { WindowExtensions::setGeometryRenderEffect(w, v); });
    if (name == "TextParserType") {
        Ogre::Property* mirror = windowMirror<Ogre::IntProperty, int>(
            p, 0, [](const Window& w) { return WindowExtensions::getTextParserType(w); },
            [](Window& w, int v) { WindowExtensions::setTextParserType(w, v); });
        auto* table = static_cast<Ogre::IntProperty*>(mirror);
        table->addEnumValue("Default", TPT_DEFAULT);
        table->addEnumValue("Basic", TPT_BASIC);
        table->addEnumValue("Html", TPT_HTML);
        return mirror;
    }
    return nullptr;
}
}  // namespace

struct PropertySystem::Overrides
{
    std::map<const Window*, std::pair<String, Event::Connection>> paths;
};

PropertySystem::PropertySystem() : d_overrides(new Overrides)
{
    if (s_singleton)
        CEGUI_THROW(InvalidRequestException("PropertySystem: a second registry was created."));
    s_singleton = this;
    addMirrorFactory(&standardMirror);
}

PropertySystem::~PropertySystem()
{
    for (auto& entry : d_overrides->paths)
        entry.second.second->disconnect();
    d_sets.clear();
    d_backPointers.clear();
    d_mirrors.clear();
    s_singleton = nullptr;
}

PropertySystem& PropertySystem::getSingleton()
{
    if (!s_singleton)
        CEGUI_THROW(InvalidRequestException("PropertySystem: used before it was created."));
    return *s_singleton;
}

Ext::PropertySet* PropertySystem::getPropertySet(const String& path) const
{
    auto it = d_sets.find(path);
    return it == d_sets.end() ? nullptr : it->second.get();
}

Ext::PropertySet* PropertySystem::createPropertySet(const String& path)
{
    if (d_sets.count(path))
        CEGUI_THROW(AlreadyExistsException("A PropertySet named '" + path + "' already exists in the PropertySystem."));
    Ext::PropertySet* set = new Ext::PropertySet(path);
    d_sets.emplace(path, std::unique_ptr<Ext::PropertySet>(set));
    return set;
}

std::pair<Ext::PropertySet*, bool> PropertySystem::obtainPropertySet(const String& path)
{
    if (Ext::PropertySet* set = getPropertySet(path))
        return {set, false};
    return {createPropertySet(path), true};
}

void PropertySystem::destroyPropertySet(const String& path) { d_sets.erase(path); }

String PropertySystem::classPathOf(const Window& window)
{
    String type = window.getType();
    WindowFactoryManager& factories = WindowFactoryManager::getSingleton();
    if (factories.isFalagardMappedType(type))
        type = factories.getFalagardMappingForType(type).d_baseType;
    if (type.compare(0, 6, "CEGUI/") == 0)
        type = type.substr(6);
    String path;
    if (!window.getLookNFeel().empty())
        path += window.getLookNFeel() + ".";
    if (window.getWindowRendererName().length())
        path += window.getWindowRendererName() + ".";
    if (type != "DefaultWindow")
        path += type + ".";
    return path + WindowPath;
}

const Ext::PropertySet& PropertySystem::windowClass()
{
    if (Ext::PropertySet* set = getPropertySet(WindowPath))
        return *set;
    obtainPropertySet(BasePath);
    // The window class's properties are those of a window that adds none of its own.
    Window* prototype = WindowManager::getSingleton().createWindow("DefaultWindow");
    Ext::PropertySet* set = createPropertySet(WindowPath);
    CEGUI::PropertySet::PropertyIterator it = prototype->getPropertyIterator();
    for (; !it.isAtEnd(); ++it) {
        set->addProperty(it.getCurrentValue(), true);
    }
    WindowManager::getSingleton().destroyWindow(prototype);
    return *set;
}

Ext::PropertySet* PropertySystem::buildClass(const Window& window, const String& path)
{
    const Ext::PropertySet& parent = windowClass();
    if (path == WindowPath)
        return getPropertySet(WindowPath);
    Ext::PropertySet* set = createPropertySet(path);
    for (const auto& entry : parent.getProperties())
        set->addProperty(entry.second, false);
    // Inherited mirrors first, in the parent's engine order.
    set->getEngineSet()->clear();
    for (Ogre::Property* mirror : parent.getEngineSet()->getProperties())
        set->getEngineSet()->addProperty(mirror);
    CEGUI::PropertySet::PropertyIterator it = window.getPropertyIterator();
    for (; !it.isAtEnd(); ++it) {
        if (!set->isPropertyPresent(it.getCurrentKey()))
            set->addProperty(it.getCurrentValue(), true);
    }
    return set;
}

Ext::PropertySet* PropertySystem::getClassOf(const Window& window)
{
    auto override = d_overrides->paths.find(&window);
    const String path = override != d_overrides->paths.end() ? override->second.first : classPathOf(window);
    if (Ext::PropertySet* set = getPropertySet(path))
        return set;
    return buildClass(window, path);
}

bool PropertySystem::onWindowDestroyed(const Window* window)
{
    d_overrides->paths.erase(window);
    return false;
}

Ext::PropertySet* PropertySystem::derivePropertyClass(const Window& window, const String& name)
{
    Ext::PropertySet* current = getClassOf(window);
    const String path = name + "." + current->getName();
    const std::pair<Ext::PropertySet*, bool> obtained = obtainPropertySet(path);
    if (obtained.second) {
        for (const auto& entry : current->getProperties())
            obtained.first->addProperty(entry.second, false);
        obtained.first->getEngineSet()->clear();
        for (Ogre::Property* mirror : current->getEngineSet()->getProperties())
            obtained.first->getEngineSet()->addProperty(mirror);
    }
    auto& paths = d_overrides->paths;
    auto it = paths.find(&window);
    if (it == paths.end()) {
        Window& target = const_cast<Window&>(window);
        Event::Connection connection = target.subscribeEvent(
            Window::EventDestructionStarted,
            [this](const EventArgs& args) { return onWindowDestroyed(static_cast<const WindowEventArgs&>(args).window); });
        it = paths.emplace(&window, std::make_pair(path, connection)).first;
    }
    it->second.first = path;
    return obtained.second ? obtained.first : nullptr;
}

bool PropertySystem::underivePropertyClass(const Window& window, const String& name)
{
    const String path = getClassOf(window)->getName();
    // Whole segments only, and never the whole path: a window keeps a class.
    if (path.length() <= name.length() || path.compare(0, name.length(), name) != 0 || path[name.length()] != '.')
        return false;
    const String rest = path.substr(name.length() + 1);
    obtainPropertySet(rest);
    auto it = d_overrides->paths.find(&window);
    if (it != d_overrides->paths.end()) {
        it->second.first = rest;
    } else {
        Window& target = const_cast<Window&>(window);
        Event::Connection connection = target.subscribeEvent(
            Window::EventDestructionStarted,
            [this](const EventArgs& args) { return onWindowDestroyed(static_cast<const WindowEventArgs&>(args).window); });
        d_overrides->paths.emplace(&window, std::make_pair(rest, connection));
    }
    return true;
}

namespace {
String unknownProperty(const String& name) { return "There is no Property named '" + name + "' available in the set."; }
}  // namespace

String PropertySystem::getProperty(const Window& window, const String& name)
{
    Ext::PropertySet* cls = getClassOf(window);
    Property* property = cls->findProperty(name);
    if (!property)
        CEGUI_THROW(UnknownObjectException(unknownProperty(name) + cls->getName()));
    return property->get(&window);
}

void PropertySystem::setProperty(Window& window, const String& name, const String& value)
{
    Ext::PropertySet* cls = getClassOf(window);
    Property* property = cls->findProperty(name);
    if (!property)
        CEGUI_THROW(UnknownObjectException(unknownProperty(name) + value + " " + cls->getName()));
    property->set(&window, value);
}

bool PropertySystem::isPropertyDefault(const Window& window, const String& name)
{
    Property* property = getClassOf(window)->findProperty(name);
    if (!property)
        CEGUI_THROW(UnknownObjectException(unknownProperty(name)));
    return property->isDefault(&window);
}

String PropertySystem::getPropertyDefault(const Window& window, const String& name)
{
    Property* property = getClassOf(window)->findProperty(name);
    if (!property)
        CEGUI_THROW(UnknownObjectException(unknownProperty(name)));
    return property->getDefault(&window);
}

bool PropertySystem::releasePropertyClass(const Window& window, const String& name)
{
    const String left = getClassOf(window)->getName();
    if (!underivePropertyClass(window, name))
        return false;
    destroyPropertySet(left);
    return true;
}

Ogre::Property* PropertySystem::getMirror(Property* property)
{
    if (!property)
        return nullptr;
    auto it = d_mirrors.find(property);
    if (it != d_mirrors.end())
        return it->second.get();
    for (const MirrorFactory& factory : d_factories) {
        if (Ogre::Property* mirror = factory(*property)) {
            setMirror(property, mirror);
            return mirror;
        }
    }
    Ogre::Property* mirror = new GuiMirror<Ogre::CEGUIStringProperty, String>(
        new StringMirrorValue, 0, Ogre::TOgreName(narrow(property->getName())), narrow(property->getHelp()));
    setMirror(property, mirror);
    return mirror;
}

void PropertySystem::setMirror(Property* property, Ogre::Property* mirror)
{
    if (!property || !mirror || d_mirrors.count(property))
        return;
    d_mirrors.emplace(property, std::unique_ptr<Ogre::Property>(mirror));
    d_backPointers[mirror] = property;
}

Property* PropertySystem::findProperty(const Ogre::Property* mirror) const
{
    auto it = d_backPointers.find(mirror);
    return it == d_backPointers.end() ? nullptr : it->second;
}

String PropertySystem::getPropertyByMirror(const Window& window, const Ogre::Property* mirror) const
{
    Property* property = findProperty(mirror);
    if (!property)
        CEGUI_THROW(UnknownObjectException("There is no CEGUI Property named '" +
                                           String(mirror ? mirror->getName().toString() : std::string()) +
                                           "' available in the OgreProperty."));
    return property->get(&window);
}

void PropertySystem::setPropertyByMirror(Window& window, const Ogre::Property* mirror, const String& value) const
{
    Property* property = findProperty(mirror);
    if (!property)
        CEGUI_THROW(UnknownObjectException("There is no CEGUI Property named '" +
                                           String(mirror ? mirror->getName().toString() : std::string()) +
                                           "' available in the OgreProperty."));
    property->set(&window, value);
}
}  // namespace CEGUI
