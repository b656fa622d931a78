#pragma once
#include <cstdint>
#include <memory>

namespace Platform
{
// A window is known by a process-wide number; 0 is no window.
using WindowHandle = std::uint32_t;

// Message ids keep the numbers the client relies on.
enum : std::uint32_t
{
    MSG_SIZE = 0x0005,         // lParam: width | height << 16
    MSG_CLOSE = 0x0010,
    MSG_QUIT = 0x0012,
    MSG_KEYDOWN = 0x0100,      // wParam: virtual key; lParam: repeat count, bit 29 alt, 30 was down, 31 up
    MSG_KEYUP = 0x0101,
    MSG_CHAR = 0x0102,         // wParam: one UTF-16 unit
    MSG_SYSKEYDOWN = 0x0104,   // keys with alt held, and F10
    MSG_SYSKEYUP = 0x0105,
    // The input method: composing starts, its text changed (lParam: IME_COMPOSITION_*
    // bits; the text is ImeComposition's), composing ends.
    MSG_IME_STARTCOMPOSITION = 0x010D,
    MSG_IME_ENDCOMPOSITION = 0x010E,
    MSG_IME_COMPOSITION = 0x010F,
    MSG_MOUSEMOVE = 0x0200,    // wParam: button flags; lParam: x | y << 16 (16-bit signed words)
    MSG_LBUTTONDOWN = 0x0201,
    MSG_LBUTTONUP = 0x0202,
    MSG_RBUTTONDOWN = 0x0204,
    MSG_RBUTTONUP = 0x0205,
    MSG_MBUTTONDOWN = 0x0207,
    MSG_MBUTTONUP = 0x0208,
    MSG_MOUSEWHEEL = 0x020A,   // wParam: button flags | wheel delta (120 a notch) << 16
    MSG_USER = 0x0400,
};

// What a composition message says changed.
enum : std::uint32_t
{
    IME_COMPOSITION_TEXT = 0x0008,
    IME_COMPOSITION_CURSOR = 0x0080,
};

// Button and modifier flags of the mouse messages' wParam.
enum : std::uint32_t
{
    MOUSE_LBUTTON = 0x01,
    MOUSE_RBUTTON = 0x02,
    MOUSE_SHIFT = 0x04,
    MOUSE_CONTROL = 0x08,
    MOUSE_MBUTTON = 0x10,
};

// One posted message: an id and two parameters. When the parameters point at
// data made for the message, the attachment owns that data, so it stays valid
// until the message has been handled (or dropped) and is freed after.
struct WindowMessage
{
    WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::shared_ptr<void> attachment;
};
} // namespace Platform
