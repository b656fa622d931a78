#include "gui/widgets/WindowExtensions.h"

#include "gui/widgets/ListboxItemsProperty.h"
#include "gui/widgets/WindowContainerMirrors.h"
#include "gui/widgets/WindowAnimationSet.h"
#include "gui/widgets/property/WindowProxy.h"
#include "gui/widgets/WindowTextProperty.h"

#include <CEGUI/CEGUI.h>

#include <map>
#include <memory>
#include <vector>

namespace CEGUI {
namespace {
// What a window carries beyond CEGUI's members.
struct WindowData
{
    int parserType = TPT_BASIC;
    RenderEffect* effect = nullptr;
    String effectName;
    std::unique_ptr<WindowAnimationSet> animations;
    Event::Connection destruction;
};

struct State
{
    std::map<const Window*, WindowData> windows;
    Event::Connection created;
    RenderedStringParser* htmlParser = nullptr;
    bool installed = false;
};

State& state()
{
    static State s;
    return s;
}

WindowData* find(const Window& window)
{
    auto it = state().windows.find(&window);
    return it == state().windows.end() ? nullptr : &it->second;
}

bool onDestructionStarted(const EventArgs& args)
{
    Window* window = static_cast<const WindowEventArgs&>(args).window;
    auto it = state().windows.find(window);
    if (it == state().windows.end())
        return false;
    // 0.8's windows never destroy the effect on their geometry: the side table does.
    if (it->second.effect) {
        window->getGeometryBuffer().setRenderEffect(nullptr);
        if (RenderEffectManager* effects = RenderEffectManager::getSingletonPtr())
            effects->destroy(*it->second.effect);
    }
    state().windows.erase(it);
    return false;
}

WindowData& data(Window& window)
{
    auto it = state().windows.find(&window);
    if (it != state().windows.end())
        return it->second;
    WindowData& entry = state().windows[&window];
    entry.destruction = window.subscribeEvent(Window::EventDestructionStarted, Event::Subscriber(&onDestructionStarted));
    return entry;
}

bool onWindowCreated(const EventArgs& args)
{
    if (Window* window = static_cast<const WindowEventArgs&>(args).window)
        WindowExtensions::extend(*window);
    return false;
}

using WindowProperty = WindowTextProperty<Window>;

WindowProperty g_textParserType(
    "TextParserType", String(reinterpret_cast<const utf8*>(u8"设置Text的解析器类型")), "Basic",
    [](const Window& w) {
        const int type = WindowExtensions::getTextParserType(w);
        return std::string(type == TPT_DEFAULT ? "Default" : type == TPT_HTML ? "Html" : "Basic");
    },
    [](Window& w, const std::string& v) {
        WindowExtensions::setTextParserType(w, v == "Html" ? TPT_HTML : v == "Default" ? TPT_DEFAULT : TPT_BASIC);
    });

WindowProperty g_geometryRenderEffectType(
    "GeometryRenderEffectType", String(reinterpret_cast<const utf8*>(u8"这个窗口使用的效果（如灰度效果）")), "",
    [](const Window& w) { return std::string(WindowExtensions::getGeometryRenderEffect(w).c_str()); },
    [](Window& w, const std::string& v) {
        WindowExtensions::setGeometryRenderEffect(w, String(reinterpret_cast<const utf8*>(v.c_str())));
    });

WindowProperty g_propertyAnimationFile(
    "PropertyAnimationFile", String(reinterpret_cast<const utf8*>(u8"这个窗口所用的属性动画文件名")), "",
    [](const Window& w) { return std::string(WindowExtensions::getPropertyAnimationFile(w).c_str()); },
    [](Window& w, const std::string& v) {
        WindowExtensions::setPropertyAnimationFile(w, String(reinterpret_cast<const utf8*>(v.c_str())));
    });

// Seen through their engine mirrors only: the GUI side reads empty and writes nothing.
WindowProperty g_children(
    "Children", String(reinterpret_cast<const utf8*>(u8"子窗口列表")), "", [](const Window&) { return std::string(); },
    [](Window&, const std::string&) {}, false);
WindowProperty g_events(
    "Events", String(reinterpret_cast<const utf8*>(u8"窗口触发脚本事件列表")), "",
    [](const Window&) { return std::string(); }, [](Window&, const std::string&) {}, false);
}  // namespace

Ogre::Property* WindowExtensions::createMirror(const Property& property)
{
    const std::string help = property.getHelp().c_str();
    if (&property == &g_children)
        return new WindowChildrenMirror(Ogre::TOgreName("Children"), help);
    if (&property == &g_events)
        return new WindowEventsMirror(Ogre::TOgreName("Events"), help);
    return nullptr;
}

void WindowExtensions::install()
{
    State& s = state();
    if (s.installed)
        return;
    s.created = WindowManager::getSingleton().subscribeEvent(WindowManager::EventWindowCreated,
                                                             Event::Subscriber(&onWindowCreated));
    s.installed = true;
}

void WindowExtensions::uninstall()
{
    State& s = state();
    if (!s.installed)
        return;
    s.created->disconnect();
    s.installed = false;
}

void WindowExtensions::extend(Window& window)
{
    for (Property* property : {static_cast<Property*>(&g_children), static_cast<Property*>(&g_events),
                               static_cast<Property*>(&g_textParserType),
                               static_cast<Property*>(&g_geometryRenderEffectType),
                               static_cast<Property*>(&g_propertyAnimationFile)}) {
        if (!window.isPropertyPresent(property->getName()))
            window.addProperty(property);
    }
    if (Listbox* listbox = dynamic_cast<Listbox*>(&window)) {
        if (!listbox->isPropertyPresent(ListboxItemsProperty::Name))
            listbox->addProperty(&ListboxItemsProperty::instance());
    }
}

int WindowExtensions::getTextParserType(const Window& window)
{
    if (!window.isTextParsingEnabled())
        return TPT_DEFAULT;
    const WindowData* entry = find(window);
    return entry && entry->parserType != TPT_DEFAULT ? entry->parserType : TPT_BASIC;
}

void WindowExtensions::setHtmlParser(RenderedStringParser* parser) { state().htmlParser = parser; }

void WindowExtensions::setTextParserType(Window& window, int type)
{
    data(window).parserType = type;
    if (type == TPT_DEFAULT) {
        window.setTextParsingEnabled(false);
        return;
    }
    RenderedStringParser* parser = nullptr;
    if (type == TPT_HTML) {
        parser = state().htmlParser;
        if (!parser)
            Logger::getSingleton().logEvent("TextParserType: no HTML parser yet; " + window.getNamePath() +
                                                " parses its text as Basic.",
                                            Warnings);
    }
    window.setCustomRenderedStringParser(parser);
    window.setTextParsingEnabled(true);
}

String WindowExtensions::getGeometryRenderEffect(const Window& window)
{
    if (window.isUsingAutoRenderingSurface())
        return String();
    const WindowData* entry = find(window);
    return entry && entry->effect ? entry->effectName : String();
}

void WindowExtensions::setGeometryRenderEffect(Window& window, const String& name)
{
    if (window.isUsingAutoRenderingSurface())
        return;
    RenderEffectManager& effects = RenderEffectManager::getSingleton();
    GeometryBuffer& buffer = window.getGeometryBuffer();
    RenderEffect* old = buffer.getRenderEffect();
    WindowData& entry = data(window);
    if (name.empty()) {
        buffer.setRenderEffect(nullptr);
        entry.effect = nullptr;
        entry.effectName.clear();
        if (old) {
            CEGUI_TRY { effects.destroy(*old); }
            CEGUI_CATCH(const InvalidRequestException&) {}
        }
        return;
    }
    // An unknown name throws here, before the buffer changes.
    RenderEffect& effect = effects.create(name, &window);
    buffer.setRenderEffect(&effect);
    entry.effect = &effect;
    entry.effectName = name;
    // The replaced effect has no other owner.
    if (old) {
        CEGUI_TRY { effects.destroy(*old); }
        CEGUI_CATCH(const InvalidRequestException&) {}
    }
    window.invalidate();
}
WindowAnimationSet& WindowExtensions::getAnimationSet(Window& window)
{
    WindowData& entry = data(window);
    if (!entry.animations)
        entry.animations.reset(new WindowAnimationSet);
    return *entry.animations;
}

WindowAnimationSet* WindowExtensions::findAnimationSet(const Window& window)
{
    WindowData* entry = find(window);
    return entry ? entry->animations.get() : nullptr;
}

String WindowExtensions::getPropertyAnimationFile(const Window& window)
{
    const WindowAnimationSet* set = findAnimationSet(window);
    return set ? set->getName() : String();
}

void WindowExtensions::setPropertyAnimationFile(Window& window, const String& name)
{
    WindowAnimationSet& set = getAnimationSet(window);
    if (name.empty())
        set.destroyAllAnimations();
    else
        set.loadFromFile(name.c_str());
    set.setName(name);
}

void WindowExtensions::stepAnimations(float elapsed)
{
    // A step may destroy windows: walk a copy.
    std::vector<Window*> windows;
    for (auto& entry : state().windows) {
        if (entry.second.animations && !entry.second.animations->getAnimations().empty())
            windows.push_back(const_cast<Window*>(entry.first));
    }
    for (Window* window : windows) {
        WindowData* entry = find(*window);
        if (!entry || !entry->animations)
            continue;
        entry->animations->update(elapsed);
        entry->animations->apply(WindowProxy::of(window));
    }
}
}  // namespace CEGUI
