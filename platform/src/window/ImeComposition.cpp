#include "platform/window/ImeComposition.h"

#include <algorithm>

namespace Platform
{
ImeComposition::State& ImeComposition::state()
{
    static State s;
    return s;
}

void ImeComposition::set(const std::u16string& text, std::uint32_t cursor)
{
    State& s = state();
    s.text = text;
    s.cursor = std::min<std::uint32_t>(cursor, static_cast<std::uint32_t>(text.size()));
}
} // namespace Platform
