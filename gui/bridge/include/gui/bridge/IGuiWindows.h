#pragma once
// Windows by their full names ("NPCDialogue/ShowHref1"), for code that needs no CEGUI.
#include <string>

namespace CEGUI {
class Window;

class IGuiWindows
{
public:
    virtual ~IGuiWindows() = default;
    // Null when no such window exists; never throws.
    virtual Window* findWindow(const std::string& fullName) const = 0;
};
}  // namespace CEGUI
