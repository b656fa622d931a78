#include "gui/widgets/WindowContainerMirrors.h"

#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/property/WindowProxy.h"

#include <CEGUI/CEGUI.h>

#include <cctype>

namespace CEGUI {
namespace {
// The engine's text of an object reference, as object properties print it.
struct ObjectText : Ogre::ObjectProperty
{
    using Ogre::ObjectProperty::objectText;
};

Window* windowAt(const void* field) { return WindowProxy::windowAt(const_cast<void*>(field)); }

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}
}  // namespace

WindowViewMirror::WindowViewMirror(const Ogre::TOgreName& name, const std::string& description, std::uint32_t flags)
    : Ogre::Property(0, 0, flags, name, description, Ogre::TOgreName(), nullptr)
{
}

void WindowViewMirror::save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const
{
    const std::string text = toString(field);
    serialiser.write(&text);
}

void WindowViewMirror::load(void*, Ogre::Ext::StreamSerialiser& serialiser) const
{
    std::string text;
    serialiser.read(&text);
}

WindowChildrenMirror::WindowChildrenMirror(const Ogre::TOgreName& name, const std::string& description)
    : WindowViewMirror(name, description, 1)
{
}

std::string WindowChildrenMirror::toString(const void* field) const
{
    const Window* window = windowAt(field);
    std::string text;
    for (std::size_t i = 0; window && i < window->getChildCount(); ++i) {
        Window* child = window->getChildAtIdx(i);
        if (i)
            text += ';';
        text += std::string(child->getName().c_str()) + "," + ObjectText::objectText(WindowProxy::of(child));
    }
    return text;
}

WindowEventsMirror::WindowEventsMirror(const Ogre::TOgreName& name, const std::string& description)
    : WindowViewMirror(name, description, 0)
{
}

bool WindowEventsMirror::isFunctionName(const std::string& name)
{
    bool start = true;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '.' && !start) {
            start = true;
            continue;
        }
        if (!(std::isalpha(u) || c == '_' || (!start && std::isdigit(u))))
            return false;
        start = false;
    }
    return !name.empty() && !start;
}

void WindowEventsMirror::fromString(const std::string& text, void* field)
{
    Window* window = windowAt(field);
    if (!window || text.empty())
        return;
    for (const std::string& entry : split(text, ';')) {
        const std::vector<std::string> pair = split(entry, ',');
        const std::string function = pair.size() > 1 ? pair[1] : std::string();
        if (!function.empty() && !isFunctionName(function)) {
            Logger::getSingleton().logEvent("Events: '" + String(function.c_str()) + "' for " + window->getNamePath() +
                                                " is no function name; not subscribed.",
                                            Errors);
            continue;
        }
        window->subscribeScriptedEvent(String(pair[0].c_str()), String(function.c_str()));
    }
}
}  // namespace CEGUI
