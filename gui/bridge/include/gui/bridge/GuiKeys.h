#pragma once
#include <cstdint>

namespace CEGUI {
// The GUI's key scan code (DirectInput set 1) of a virtual key; keys the table does
// not hold (VKEY_OEM_3, VKEY_SEPARATOR, ...) come back unchanged.
std::uint32_t toGuiKey(std::uint32_t virtualKey);
}  // namespace CEGUI
