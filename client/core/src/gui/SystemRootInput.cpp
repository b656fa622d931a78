#include "client/core/gui/SystemRootInput.h"

#include "client/core/log/Client.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/widgets/WindowExtensions.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <OgreException.h>

namespace
{
// No GUI or rendering error leaves the window procedure: it is logged and the input
// counts as not consumed.
template <class F> bool guarded(const char* what, F&& call)
{
    CEGUI::TargetRoot* root = CEGUI::TargetRoot::getSystemRoot();
    if (!root)
        return false;
    try
    {
        return call(*root);
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CUiMainProc::%s]%s", what, CEGUI::fromCEGUIString(e.getMessage()).c_str());
    }
    catch (const Ogre::Exception& e)
    {
        CLIENT_LOG_E("[CUiMainProc::%s]%s", what, e.getDescription().c_str());
    }
    return false;
}
} // namespace

bool SystemRootInput::injectMousePosition(float x, float y)
{
    return guarded("injectMousePosition", [&](CEGUI::TargetRoot& r) { return r.injectMousePosition(x, y); });
}

bool SystemRootInput::injectMouseButtonDown(int button)
{
    return guarded("injectMouseButtonDown", [&](CEGUI::TargetRoot& r) { return r.injectMouseButtonDown(button); });
}

bool SystemRootInput::injectMouseButtonUp(int button)
{
    return guarded("injectMouseButtonUp", [&](CEGUI::TargetRoot& r) { return r.injectMouseButtonUp(button); });
}

bool SystemRootInput::injectMouseWheelChange(float delta)
{
    return guarded("injectMouseWheelChange", [&](CEGUI::TargetRoot& r) { return r.injectMouseWheelChange(delta); });
}

bool SystemRootInput::injectKeyDown(std::uint32_t code)
{
    return guarded("injectKeyDown", [&](CEGUI::TargetRoot& r) { return r.injectKeyDown(code); });
}

bool SystemRootInput::injectKeyUp(std::uint32_t code)
{
    return guarded("injectKeyUp", [&](CEGUI::TargetRoot& r) { return r.injectKeyUp(code); });
}

bool SystemRootInput::injectChar(std::uint32_t codePoint)
{
    return guarded("injectChar", [&](CEGUI::TargetRoot& r) { return r.injectChar(codePoint); });
}

bool SystemRootInput::injectImeEvent(std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam)
{
    return guarded("injectImeEvent", [&](CEGUI::TargetRoot& r) { return r.injectImeEvent(message, wParam, lParam); });
}

bool SystemRootInput::injectTimePulse(float seconds)
{
    return guarded("injectTimePulse", [&](CEGUI::TargetRoot& r) {
        // CEGUI has no per-window pre-update hook: window animations step before the pulse.
        CEGUI::WindowExtensions::stepAnimations(seconds);
        return r.injectTimePulse(seconds);
    });
}

void SystemRootInput::notifyDisplaySizeChanged(int width, int height)
{
    guarded("notifyDisplaySizeChanged", [&](CEGUI::TargetRoot& r) {
        if (auto* renderer = dynamic_cast<CEGUI::OgreRenderer*>(CEGUI::System::getSingleton().getRenderer()))
            renderer->setDisplaySize(CEGUI::Sizef(static_cast<float>(width), static_cast<float>(height)));
        r.notifyDisplaySizeChanged(static_cast<float>(width), static_cast<float>(height));
        return true;
    });
}

void SystemRootInput::invalidateSheet()
{
    guarded("invalidateSheet", [&](CEGUI::TargetRoot& r) {
        if (CEGUI::Window* sheet = r.getGUISheet())
            sheet->invalidate(true);
        return true;
    });
}
