#include "platform/window/InputTranslator.h"

#include "platform/window/ImeComposition.h"
#include "platform/window/VirtualKey.h"

#include <SDL2/SDL.h>

namespace Platform
{
namespace
{
struct ScanKey
{
    int scancode;
    std::uint32_t key;
};

// Physical keys (US layout positions) to virtual keys; letters and digits are ranges below.
const ScanKey kScanKeys[] = {
    {SDL_SCANCODE_RETURN, VKEY_RETURN}, {SDL_SCANCODE_ESCAPE, VKEY_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VKEY_BACK}, {SDL_SCANCODE_TAB, VKEY_TAB}, {SDL_SCANCODE_SPACE, VKEY_SPACE},
    {SDL_SCANCODE_MINUS, VKEY_OEM_MINUS}, {SDL_SCANCODE_EQUALS, VKEY_OEM_PLUS},
    {SDL_SCANCODE_LEFTBRACKET, VKEY_OEM_4}, {SDL_SCANCODE_RIGHTBRACKET, VKEY_OEM_6},
    {SDL_SCANCODE_BACKSLASH, VKEY_OEM_5}, {SDL_SCANCODE_SEMICOLON, VKEY_OEM_1},
    {SDL_SCANCODE_APOSTROPHE, VKEY_OEM_7}, {SDL_SCANCODE_GRAVE, VKEY_OEM_3},
    {SDL_SCANCODE_COMMA, VKEY_OEM_COMMA}, {SDL_SCANCODE_PERIOD, VKEY_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VKEY_OEM_2},
    {SDL_SCANCODE_CAPSLOCK, VKEY_CAPITAL}, {SDL_SCANCODE_PRINTSCREEN, VKEY_SNAPSHOT},
    {SDL_SCANCODE_SCROLLLOCK, VKEY_SCROLL}, {SDL_SCANCODE_PAUSE, VKEY_PAUSE},
    {SDL_SCANCODE_INSERT, VKEY_INSERT}, {SDL_SCANCODE_HOME, VKEY_HOME}, {SDL_SCANCODE_PAGEUP, VKEY_PRIOR},
    {SDL_SCANCODE_DELETE, VKEY_DELETE}, {SDL_SCANCODE_END, VKEY_END}, {SDL_SCANCODE_PAGEDOWN, VKEY_NEXT},
    {SDL_SCANCODE_RIGHT, VKEY_RIGHT}, {SDL_SCANCODE_LEFT, VKEY_LEFT}, {SDL_SCANCODE_DOWN, VKEY_DOWN},
    {SDL_SCANCODE_UP, VKEY_UP}, {SDL_SCANCODE_NUMLOCKCLEAR, VKEY_NUMLOCK},
    {SDL_SCANCODE_KP_DIVIDE, VKEY_DIVIDE}, {SDL_SCANCODE_KP_MULTIPLY, VKEY_MULTIPLY},
    {SDL_SCANCODE_KP_MINUS, VKEY_SUBTRACT}, {SDL_SCANCODE_KP_PLUS, VKEY_ADD},
    {SDL_SCANCODE_KP_ENTER, VKEY_RETURN}, {SDL_SCANCODE_KP_0, VKEY_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, VKEY_DECIMAL}, {SDL_SCANCODE_APPLICATION, VKEY_APPS},
    {SDL_SCANCODE_LCTRL, VKEY_CONTROL}, {SDL_SCANCODE_RCTRL, VKEY_CONTROL},
    {SDL_SCANCODE_LSHIFT, VKEY_SHIFT}, {SDL_SCANCODE_RSHIFT, VKEY_SHIFT},
    {SDL_SCANCODE_LALT, VKEY_MENU}, {SDL_SCANCODE_RALT, VKEY_MENU},
    {SDL_SCANCODE_LGUI, VKEY_LWIN}, {SDL_SCANCODE_RGUI, VKEY_RWIN},
};

std::intptr_t pointWord(int x, int y)
{
    // Two signed 16-bit words; a negative y makes the whole parameter negative.
    const std::uint32_t packed = (static_cast<std::uint32_t>(x) & 0xFFFFu) | (static_cast<std::uint32_t>(y) << 16);
    return static_cast<std::int32_t>(packed);
}

void appendUtf16(const char* utf8, std::vector<std::uint16_t>& out)
{
    const std::size_t bytes = SDL_strlen(utf8);
    char* wide = SDL_iconv_string("UTF-16LE", "UTF-8", utf8, bytes + 1);
    if (!wide)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(wide);
    for (; p[0] || p[1]; p += 2)
        out.push_back(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    SDL_free(wide);
}

// UTF-8 to UTF-16 from whole sequences only: the event's fixed buffer may cut the last
// character. The cursor comes in characters and leaves as a UTF-16 index.
std::u16string compositionText(const char* utf8, int cursorChars, std::uint32_t& cursorUnits)
{
    std::u16string out;
    cursorUnits = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    const std::size_t length = SDL_strlen(utf8);
    int chars = 0;
    for (std::size_t i = 0; i < length;)
    {
        const unsigned char lead = p[i];
        const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (size == 0 || i + size > length)
            break;
        std::uint32_t code = size == 1 ? lead : lead & (0x7F >> size);
        for (std::size_t k = 1; k < size; ++k)
            code = (code << 6) | (p[i + k] & 0x3F);
        i += size;
        if (code >= 0x10000)
        {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(code));
        }
        if (++chars == cursorChars)
            cursorUnits = static_cast<std::uint32_t>(out.size());
    }
    if (cursorChars > chars)
        cursorUnits = static_cast<std::uint32_t>(out.size());
    return out;
}
} // namespace

std::uint32_t InputTranslator::virtualKeyOf(int scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return '0';
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return VKEY_F1 + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return VKEY_NUMPAD0 + 1 + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_KP_1);
    for (const ScanKey& k : kScanKeys)
        if (k.scancode == scancode)
            return k.key;
    return 0;
}

std::uint32_t InputTranslator::mouseFlags() const
{
    std::uint32_t flags = m_buttons;
    if (m_down[SDL_SCANCODE_LSHIFT] || m_down[SDL_SCANCODE_RSHIFT])
        flags |= MOUSE_SHIFT;
    if (m_down[SDL_SCANCODE_LCTRL] || m_down[SDL_SCANCODE_RCTRL])
        flags |= MOUSE_CONTROL;
    return flags;
}

std::vector<WindowMessage> InputTranslator::translate(const SDL_Event& event, WindowHandle window)
{
    std::vector<WindowMessage> out;
    auto add = [&](std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
        WindowMessage m;
        m.window = window;
        m.id = id;
        m.wParam = wParam;
        m.lParam = lParam;
        out.push_back(std::move(m));
    };
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const int scan = event.key.keysym.scancode;
        if (scan < 0 || scan >= static_cast<int>(sizeof(m_down)))
            break;
        const bool down = event.type == SDL_KEYDOWN;
        const bool wasDown = m_down[scan];
        m_down[scan] = down;
        const std::uint32_t key = virtualKeyOf(scan);
        if (!key)
            break;
        const bool alt = m_down[SDL_SCANCODE_LALT] || m_down[SDL_SCANCODE_RALT];
        std::uint32_t lParam = 1;  // repeat count
        if (alt)
            lParam |= 1u << 29;
        if (!down || wasDown || event.key.repeat)
            lParam |= 1u << 30;
        if (!down)
            lParam |= 1u << 31;
        const bool sys = alt || key == VKEY_F10;
        add(down ? (sys ? MSG_SYSKEYDOWN : MSG_KEYDOWN) : (sys ? MSG_SYSKEYUP : MSG_KEYUP), key,
            static_cast<std::int32_t>(lParam));
        break;
    }
    case SDL_TEXTEDITING:
    {
        std::uint32_t cursor = 0;
        const std::u16string text = compositionText(event.edit.text, event.edit.start, cursor);
        if (text.empty())
        {
            endComposition(add);
            break;
        }
        if (!m_composing)
            add(MSG_IME_STARTCOMPOSITION, 0, 0);
        m_composing = true;
        ImeComposition::set(text, cursor);
        add(MSG_IME_COMPOSITION, 0, IME_COMPOSITION_TEXT | IME_COMPOSITION_CURSOR);
        break;
    }
    case SDL_TEXTINPUT:
    {
        // The committed text ends the composition before its characters come.
        endComposition(add);
        std::vector<std::uint16_t> units;
        appendUtf16(event.text.text, units);
        for (std::uint16_t unit : units)
            add(MSG_CHAR, unit, 1);
        break;
    }
    case SDL_MOUSEMOTION:
        add(MSG_MOUSEMOVE, mouseFlags(), pointWord(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        std::uint32_t bit = 0, idDown = 0, idUp = 0;
        switch (event.button.button)
        {
        case SDL_BUTTON_LEFT: bit = MOUSE_LBUTTON; idDown = MSG_LBUTTONDOWN; idUp = MSG_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: bit = MOUSE_RBUTTON; idDown = MSG_RBUTTONDOWN; idUp = MSG_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: bit = MOUSE_MBUTTON; idDown = MSG_MBUTTONDOWN; idUp = MSG_MBUTTONUP; break;
        default: return out;
        }
        m_buttons = down ? (m_buttons | bit) : (m_buttons & ~bit);
        add(down ? idDown : idUp, mouseFlags(), pointWord(event.button.x, event.button.y));
        break;
    }
    case SDL_MOUSEWHEEL:
    {
        const int delta = event.wheel.y * 120 * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
        const std::uint32_t word = static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
        add(MSG_MOUSEWHEEL, mouseFlags() | (word << 16), 0);
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            add(MSG_CLOSE, 0, 0);
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            add(MSG_SIZE, 0, pointWord(event.window.data1, event.window.data2) & 0xFFFFFFFF);
        break;
    default:
        break;
    }
    return out;
}
} // namespace Platform
