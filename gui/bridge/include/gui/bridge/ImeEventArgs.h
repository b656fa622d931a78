#pragma once
// Arguments of a window's "ImeProcess" event: three values passed on unchanged.
#include <CEGUI/InputEvent.h>

#include <cstdint>

namespace CEGUI {
class ImeEventArgs : public WindowEventArgs
{
public:
    static const String EventImeProcess;  // "ImeProcess"

    ImeEventArgs(std::uint32_t a, std::uint32_t b, std::uint32_t c)
        : WindowEventArgs(nullptr), value1(a), value2(b), value3(c)
    {
    }
    std::uint32_t value1, value2, value3;
};
}  // namespace CEGUI
