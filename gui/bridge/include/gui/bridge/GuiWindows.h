#pragma once
// Resolves full window names from the GUI context's root: each '/'-separated segment
// names a child. Names that cannot be paths (empty or repeated segments) are kept in
// a registry, emptied as windows are destroyed.
#include <map>
#include <memory>
#include <string>

#include "gui/bridge/IGuiWindows.h"

namespace CEGUI {
class EventArgs;

class GuiWindows : public IGuiWindows
{
public:
    // Subscribes to the window manager's destruction events; needs a CEGUI System.
    GuiWindows();
    ~GuiWindows() override;
    GuiWindows(const GuiWindows&) = delete;
    GuiWindows& operator=(const GuiWindows&) = delete;

    Window* findWindow(const std::string& fullName) const override;
    // Registers a window under a full name that is no path; false when the name is taken.
    bool registerName(const std::string& fullName, Window* window);
    void unregisterName(const std::string& fullName);
    // Whether a full name can be resolved by walking children.
    static bool isPathName(const std::string& fullName);

private:
    bool onWindowDestroyed(const EventArgs& args);

    std::map<std::string, Window*> names_;
    struct Connection;
    std::unique_ptr<Connection> destroyed_;
};

// The program's window lookup over the default GUI context; null without a System.
Window* findWindow(const std::string& fullName);
// The program's lookup, or null before the GUI's start made one.
GuiWindows* guiWindowsInstance();
}  // namespace CEGUI
