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
    MSG_QUIT = 0x0012,
    MSG_USER = 0x0400,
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
