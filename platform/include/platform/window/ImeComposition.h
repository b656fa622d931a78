#pragma once
#include <cstdint>
#include <string>

namespace Platform
{
// What the input method is composing now, as the composition messages' handlers read
// it (the messages only say that it changed): UTF-16 text and the cursor in it.
// Main thread only.
class ImeComposition
{
public:
    static bool isComposing() { return !text().empty(); }
    static const std::u16string& text() { return state().text; }
    // The cursor as a UTF-16 index into the text.
    static std::uint32_t cursor() { return state().cursor; }
    static void set(const std::u16string& text, std::uint32_t cursor);
    static void clear() { set(std::u16string(), 0); }

private:
    struct State
    {
        std::u16string text;
        std::uint32_t cursor = 0;
    };
    static State& state();
};
} // namespace Platform
