#pragma once
#include "platform/window/ImeComposition.h"
#include "platform/window/WindowMessage.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Platform
{
// Turns window-system input events into the window messages the client's window
// procedure reads: virtual keys by physical key, the key messages' lParam bits,
// mouse words, one character message per UTF-16 unit, the input method's composition
// as start, change and end messages.
class InputTranslator
{
public:
    // The messages for one event, addressed to window; none for events it does not know.
    std::vector<WindowMessage> translate(const SDL_Event& event, WindowHandle window);
    // The virtual key of an SDL scan code; 0 when it has none.
    static std::uint32_t virtualKeyOf(int scancode);

private:
    std::uint32_t mouseFlags() const;
    template <class Add> void endComposition(Add& add)
    {
        if (!m_composing)
            return;
        m_composing = false;
        ImeComposition::clear();
        add(MSG_IME_ENDCOMPOSITION, 0, 0);
    }

    bool m_down[512] = {};  // keys held, by scan code
    std::uint32_t m_buttons = 0;
    bool m_composing = false;
};
} // namespace Platform
