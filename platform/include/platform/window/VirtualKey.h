#pragma once
#include <cstdint>

namespace Platform
{
// Virtual-key codes of the key messages, with the numbers the client's key tables use.
// Digits and letters are their ASCII capitals ('0'-'9', 'A'-'Z').
enum VirtualKey : std::uint32_t
{
    VKEY_BACK = 0x08, VKEY_TAB = 0x09, VKEY_RETURN = 0x0D,
    VKEY_SHIFT = 0x10, VKEY_CONTROL = 0x11, VKEY_MENU = 0x12, VKEY_PAUSE = 0x13, VKEY_CAPITAL = 0x14,
    VKEY_ESCAPE = 0x1B, VKEY_SPACE = 0x20,
    VKEY_PRIOR = 0x21, VKEY_NEXT = 0x22, VKEY_END = 0x23, VKEY_HOME = 0x24,
    VKEY_LEFT = 0x25, VKEY_UP = 0x26, VKEY_RIGHT = 0x27, VKEY_DOWN = 0x28,
    VKEY_SNAPSHOT = 0x2C, VKEY_INSERT = 0x2D, VKEY_DELETE = 0x2E,
    VKEY_LWIN = 0x5B, VKEY_RWIN = 0x5C, VKEY_APPS = 0x5D,
    VKEY_NUMPAD0 = 0x60,  // to VKEY_NUMPAD0 + 9
    VKEY_MULTIPLY = 0x6A, VKEY_ADD = 0x6B, VKEY_SEPARATOR = 0x6C, VKEY_SUBTRACT = 0x6D,
    VKEY_DECIMAL = 0x6E, VKEY_DIVIDE = 0x6F,
    VKEY_F1 = 0x70,  // to VKEY_F1 + 11 (F12)
    VKEY_F10 = 0x79,
    VKEY_NUMLOCK = 0x90, VKEY_SCROLL = 0x91,
    VKEY_OEM_1 = 0xBA, VKEY_OEM_PLUS = 0xBB, VKEY_OEM_COMMA = 0xBC, VKEY_OEM_MINUS = 0xBD,
    VKEY_OEM_PERIOD = 0xBE, VKEY_OEM_2 = 0xBF, VKEY_OEM_3 = 0xC0,
    VKEY_OEM_4 = 0xDB, VKEY_OEM_5 = 0xDC, VKEY_OEM_6 = 0xDD, VKEY_OEM_7 = 0xDE,
};
} // namespace Platform
