#include "gui/bridge/GuiKeys.h"

#include <array>

#include "platform/window/VirtualKey.h"

namespace CEGUI {
namespace {
using namespace Platform;

struct KeyPair
{
    std::uint32_t virtualKey;
    std::uint8_t scan;
};

const KeyPair kPairs[] = {
    {VKEY_BACK, 0x0E}, {VKEY_TAB, 0x0F}, {VKEY_RETURN, 0x1C},
    {VKEY_SHIFT, 0x2A}, {VKEY_CONTROL, 0x1D}, {VKEY_MENU, 0x38},
    {VKEY_PAUSE, 0xC5}, {VKEY_CAPITAL, 0x3A}, {VKEY_ESCAPE, 0x01}, {VKEY_SPACE, 0x39},
    {VKEY_PRIOR, 0xC9}, {VKEY_NEXT, 0xD1}, {VKEY_END, 0xCF}, {VKEY_HOME, 0xC7},
    {VKEY_LEFT, 0xCB}, {VKEY_UP, 0xC8}, {VKEY_RIGHT, 0xCD}, {VKEY_DOWN, 0xD0},
    {VKEY_SNAPSHOT, 0xB7}, {VKEY_INSERT, 0xD2}, {VKEY_DELETE, 0xD3},
    {'0', 0x0B}, {'1', 0x02}, {'2', 0x03}, {'3', 0x04}, {'4', 0x05}, {'5', 0x06}, {'6', 0x07}, {'7', 0x08},
    {'8', 0x09}, {'9', 0x0A},
    {'A', 0x1E}, {'B', 0x30}, {'C', 0x2E}, {'D', 0x20}, {'E', 0x12}, {'F', 0x21}, {'G', 0x22}, {'H', 0x23},
    {'I', 0x17}, {'J', 0x24}, {'K', 0x25}, {'L', 0x26}, {'M', 0x32}, {'N', 0x31}, {'O', 0x18}, {'P', 0x19},
    {'Q', 0x10}, {'R', 0x13}, {'S', 0x1F}, {'T', 0x14}, {'U', 0x16}, {'V', 0x2F}, {'W', 0x11}, {'X', 0x2D},
    {'Y', 0x15}, {'Z', 0x2C},
    {VKEY_LWIN, 0xDB}, {VKEY_RWIN, 0xDC}, {VKEY_APPS, 0xDD},
    {VKEY_NUMPAD0 + 0, 0x52}, {VKEY_NUMPAD0 + 1, 0x4F}, {VKEY_NUMPAD0 + 2, 0x50}, {VKEY_NUMPAD0 + 3, 0x51},
    {VKEY_NUMPAD0 + 4, 0x4B}, {VKEY_NUMPAD0 + 5, 0x4C}, {VKEY_NUMPAD0 + 6, 0x4D}, {VKEY_NUMPAD0 + 7, 0x47},
    {VKEY_NUMPAD0 + 8, 0x48}, {VKEY_NUMPAD0 + 9, 0x49},
    {VKEY_MULTIPLY, 0x37}, {VKEY_ADD, 0x4E}, {VKEY_SUBTRACT, 0x4A}, {VKEY_DECIMAL, 0x53}, {VKEY_DIVIDE, 0xB5},
    {VKEY_F1 + 0, 0x3B}, {VKEY_F1 + 1, 0x3C}, {VKEY_F1 + 2, 0x3D}, {VKEY_F1 + 3, 0x3E}, {VKEY_F1 + 4, 0x3F},
    {VKEY_F1 + 5, 0x40}, {VKEY_F1 + 6, 0x41}, {VKEY_F1 + 7, 0x42}, {VKEY_F1 + 8, 0x43}, {VKEY_F1 + 9, 0x44},
    {VKEY_F1 + 10, 0x57}, {VKEY_F1 + 11, 0x58},
    {VKEY_NUMLOCK, 0x45}, {VKEY_SCROLL, 0x46},
    {VKEY_OEM_1, 0x27}, {VKEY_OEM_PLUS, 0x0D}, {VKEY_OEM_COMMA, 0x33}, {VKEY_OEM_MINUS, 0x0C},
    {VKEY_OEM_PERIOD, 0x34}, {VKEY_OEM_2, 0x35},
    {VKEY_OEM_4, 0x1A}, {VKEY_OEM_5, 0x2B}, {VKEY_OEM_6, 0x1B}, {VKEY_OEM_7, 0x28},
};

std::array<std::uint8_t, 256> buildTable()
{
    std::array<std::uint8_t, 256> table{};
    for (const KeyPair& p : kPairs)
        table[p.virtualKey] = p.scan;
    return table;
}
}  // namespace

std::uint32_t toGuiKey(std::uint32_t virtualKey)
{
    static const std::array<std::uint8_t, 256> table = buildTable();
    if (virtualKey < table.size() && table[virtualKey])
        return table[virtualKey];
    return virtualKey;
}
}  // namespace CEGUI
