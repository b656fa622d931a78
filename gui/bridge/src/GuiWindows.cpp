#include "gui/bridge/GuiWindows.h"

#include <CEGUI/CEGUI.h>

#include <set>

#include "gui/bridge/GuiString.h"

namespace CEGUI {

struct GuiWindows::Connection
{
    Event::Connection connection;
};

namespace {
GuiWindows* g_instance = nullptr;

std::vector<std::string> splitSegments(const std::string& fullName)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        const auto slash = fullName.find('/', start);
        out.push_back(fullName.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return out;
        start = slash + 1;
    }
}
}  // namespace

GuiWindows::GuiWindows()
    : destroyed_(std::make_unique<Connection>())
{
    destroyed_->connection = WindowManager::getSingleton().subscribeEvent(
        WindowManager::EventWindowDestroyed, Event::Subscriber(&GuiWindows::onWindowDestroyed, this));
    if (!g_instance)
        g_instance = this;
}

GuiWindows::~GuiWindows()
{
    destroyed_->connection->disconnect();
    if (g_instance == this)
        g_instance = nullptr;
}

bool GuiWindows::isPathName(const std::string& fullName)
{
    if (fullName.empty())
        return false;
    std::set<std::string> seen;
    for (const std::string& segment : splitSegments(fullName))
        if (segment.empty() || !seen.insert(segment).second)
            return false;
    return true;
}

Window* GuiWindows::findWindow(const std::string& fullName) const
{
    const auto it = names_.find(fullName);
    if (it != names_.end())
        return it->second;
    if (!isPathName(fullName) || !System::getSingletonPtr())
        return nullptr;
    Window* window = System::getSingleton().getDefaultGUIContext().getRootWindow();
    if (!window)
        return nullptr;
    for (const std::string& segment : splitSegments(fullName)) {
        const String name = toCEGUIString(segment);
        Window* child = nullptr;
        for (size_t i = 0; i < window->getChildCount() && !child; ++i)
            if (window->getChildAtIdx(i)->getName() == name)
                child = window->getChildAtIdx(i);
        if (!child)
            return nullptr;
        window = child;
    }
    return window;
}

bool GuiWindows::registerName(const std::string& fullName, Window* window)
{
    if (!window)
        return false;
    return names_.emplace(fullName, window).second;
}

void GuiWindows::unregisterName(const std::string& fullName)
{
    names_.erase(fullName);
}

bool GuiWindows::onWindowDestroyed(const EventArgs& args)
{
    const Window* gone = static_cast<const WindowEventArgs&>(args).window;
    for (auto it = names_.begin(); it != names_.end();)
        it = it->second == gone ? names_.erase(it) : std::next(it);
    return false;
}

Window* findWindow(const std::string& fullName)
{
    return g_instance ? g_instance->findWindow(fullName) : nullptr;
}

GuiWindows* guiWindowsInstance() { return g_instance; }

}  // namespace CEGUI
