#include "client/core/gui/SystemGuiWindows.h"

#include "client/core/log/Client.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/GuiWindows.h"

#include <CEGUI/CEGUI.h>

namespace
{
CEGUI::Window* find(const char* name, const char* what)
{
    CEGUI::Window* window = name ? CEGUI::findWindow(name) : nullptr;
    if (!window)
        CLIENT_LOG_E("[SystemGuiWindows::%s]no window %s", what, name ? name : "(null)");
    return window;
}
} // namespace

bool SystemGuiWindows::exists(const char* name)
{
    return name && CEGUI::findWindow(name) != nullptr;
}

bool SystemGuiWindows::isVisible(const char* name)
{
    CEGUI::Window* window = name ? CEGUI::findWindow(name) : nullptr;
    return window && window->isVisible();
}

void SystemGuiWindows::setVisible(const char* name, bool visible)
{
    if (CEGUI::Window* window = find(name, "setVisible"))
        window->setVisible(visible);
}

void SystemGuiWindows::setProperty(const char* name, const char* property, const char* value)
{
    CEGUI::Window* window = find(name, "setProperty");
    if (!window || !property)
        return;
    try
    {
        window->setProperty(CEGUI::toCEGUIString(property), CEGUI::toCEGUIString(value ? value : ""));
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[SystemGuiWindows::setProperty]%s.%s: %s", name, property,
                     CEGUI::fromCEGUIString(e.getMessage()).c_str());
    }
}
