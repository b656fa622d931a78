#include <gtest/gtest.h>

#include "gui/bridge/GuiKeys.h"
#include "platform/window/VirtualKey.h"

TEST(GuiKeys, VirtualKeysBecomeScanCodes)
{
    using namespace Platform;
    const struct { std::uint32_t in, out; } cases[] = {
        {'A', 0x1E}, {'Z', 0x2C}, {'0', 0x0B}, {'1', 0x02}, {VKEY_F10, 0x44}, {VKEY_F1 + 10, 0x57},
        {VKEY_F1 + 11, 0x58}, {VKEY_BACK, 0x0E}, {VKEY_DELETE, 0xD3}, {VKEY_NUMPAD0, 0x52},
        {VKEY_NUMPAD0 + 9, 0x49}, {VKEY_DIVIDE, 0xB5}, {VKEY_OEM_7, 0x28},
        {VKEY_OEM_3, 0xC0}, {VKEY_SEPARATOR, VKEY_SEPARATOR}, {0x1234, 0x1234},  // no entry: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEGUI::toGuiKey(c.in), c.out) << std::hex << c.in;
}
