#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{
// A 32 x 32 colour mouse cursor of the window system, shown over every window of the
// process, windowed or full screen. Needs the window system (a NativeWindow made first).
class ColourCursor
{
public:
    static constexpr int SIZE = 32;

    // pixels: SIZE x SIZE ARGB words, rows top-down; alpha 0 is transparent. Null (and
    // lastError set) when the window system refuses it.
    static std::unique_ptr<ColourCursor> create(const std::uint32_t* pixels, int hotX, int hotY);
    ~ColourCursor();
    ColourCursor(const ColourCursor&) = delete;
    ColourCursor& operator=(const ColourCursor&) = delete;

    // Makes this the window system's cursor.
    void apply() const;
    // The system's default arrow instead of any colour cursor.
    static void applyDefault();
    static void show(bool visible);
    static bool isShown();
    // The mouse position in the focused window.
    static void mousePosition(int& x, int& y);
    static std::string lastError();

private:
    explicit ColourCursor(void* cursor) : m_cursor(cursor) {}
    void* m_cursor;
};
} // namespace Platform
