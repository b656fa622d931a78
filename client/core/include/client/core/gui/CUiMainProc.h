#pragma once
#include "platform/window/WindowMessage.h"

#include <cstdint>
#include <string>

class IGameWorld3d;
class IGlobalProvider;
class IGuiInput;

// The GUI's part of the main window's procedure: mouse and keys into the GUI, the raw
// input on the client message server (always, and when the GUI did not consume it),
// the window size, closing, and the link notifications posted to the window.
class CUiMainProc
{
public:
    // What the procedure did with a message: when not handled, the frame's default
    // handling follows.
    struct Result
    {
        bool handled = false;
        std::intptr_t value = 0;
    };

    // Client messages fired for raw input.
    enum : std::uint32_t
    {
        MSG_LBUTTON_DOWN_GAME = 1,
        MSG_RBUTTON_DOWN_GAME = 2,
        MSG_LBUTTON_UP_GAME = 3,
        MSG_LBUTTON_UP_GAME2 = 4,
        MSG_RBUTTON_UP_GAME = 5,
        MSG_MOUSE_MOVE_GAME = 6,
        MSG_CHAR_GAME = 8,
        MSG_KEY_DOWN_GAME = 11,
        MSG_KEY_UP_GAME = 12,
        MSG_MOUSE_MOVE = 1039,
        MSG_LBUTTON_UP = 1040,
        MSG_LBUTTON_DOWN = 1041,
        MSG_CHAR = 1042,
        MSG_RBUTTON_UP = 1043,
        MSG_RBUTTON_DOWN = 1044,
        MSG_KEY_UP = 1045,
        MSG_KEY_DOWN = 1046,
    };

    CUiMainProc(IGlobalProvider& provider, IGuiInput& gui);
    virtual ~CUiMainProc() = default;

    Result windowProc(const Platform::WindowMessage& msg);

    // A null world is refused.
    bool setWorld(IGameWorld3d* world);
    IGameWorld3d* getWorld() const { return m_world; }
    void setClientSize(std::int32_t width, std::int32_t height);
    void setInputLocked(bool locked) { m_inputLocked = locked; }
    void setKeysLocked(bool locked) { m_keysLocked = locked; }
    bool isMouseOverGui() const { return m_mouseOverGui; }

    // GBK is the client's narrow code page; text outside it becomes '?'.
    static std::string wideToAnsi(const std::u16string& text);
    static std::u16string ansiToWide(const std::string& text);
    // The clipboard takes UTF-8, so text outside GBK survives the copy.
    static bool copyTextToClipboard(const std::u16string& text);

private:
    Result dispatch(const Platform::WindowMessage& msg);
    void fire(std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam);
    void onClose();
    void mouseMove(std::intptr_t lParam);
    void keyDown(std::uintptr_t wParam, std::intptr_t lParam);
    Result keyUp(std::uintptr_t wParam, std::intptr_t lParam);

    IGlobalProvider& m_provider;
    IGuiInput& m_gui;
    bool m_inputLocked = false;
    bool m_keysLocked = false;
    IGameWorld3d* m_world = nullptr;
    std::int32_t m_clientWidth = 0;
    std::int32_t m_clientHeight = 0;
    bool m_buttonDownInGame = false;
    bool m_mouseOverGui = false;
};
