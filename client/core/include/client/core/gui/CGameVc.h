#pragma once
#include "platform/window/WindowMessage.h"

#include <cstdint>
#include <functional>

class CLuaScriptEngine_Client;
class IClientWidgets;
class IGameWorld3d;
class IGuiInput;

namespace CEGUI
{
class LuaScriptModule;
class Window;
} // namespace CEGUI

// Brings the GUI up on the 3D view's render target and down again: the GUI system with
// the client's Lua state as its script module, the "UI" resource group, the client's
// scheme and default font, the sheet "Root" and the default tooltip.
class CGameVc
{
public:
    static constexpr std::int32_t E_FAIL_RESULT = static_cast<std::int32_t>(0x80004005);
    using TickSource = std::function<std::uint32_t()>;

    // The script engine and the client widgets may be null; gui is the pulse's target.
    CGameVc(CLuaScriptEngine_Client* scripts, IClientWidgets* widgets, IGuiInput& gui,
            TickSource tick = TickSource());
    virtual ~CGameVc();
    CGameVc(const CGameVc&) = delete;
    CGameVc& operator=(const CGameVc&) = delete;

    // 0, or E_FAIL without a render target or when the GUI fails to start (logged; the
    // GUI is then gone again).
    virtual std::int32_t init(Platform::WindowHandle hwnd, IGameWorld3d* world);
    virtual std::int32_t shutdown();
    // The time pulse since the last one, in seconds.
    virtual std::int32_t update();

    CEGUI::Window* getRoot() const { return m_root; }
    bool isStarted() const { return m_started; }
    std::int32_t getRootOption() const { return m_rootOption; }
    bool getWindowAreaUpdate() const { return m_windowAreaUpdate; }

private:
    std::int32_t start(IGameWorld3d* world);
    void stop();

    CLuaScriptEngine_Client* m_scripts;
    IClientWidgets* m_widgets;
    IGuiInput& m_gui;
    TickSource m_tick;
    CEGUI::Window* m_root = nullptr;
    Platform::WindowHandle m_hwnd = 0;
    std::uint32_t m_lastTick = 0;
    IGameWorld3d* m_world = nullptr;
    CEGUI::LuaScriptModule* m_scriptModule = nullptr;
    bool m_started = false;
    std::int32_t m_rootOption = 0;
    bool m_windowAreaUpdate = true;
};
