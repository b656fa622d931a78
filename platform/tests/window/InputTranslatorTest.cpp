#include "platform/window/InputTranslator.h"
#include "platform/window/VirtualKey.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace Platform;

namespace
{
SDL_Event key(bool down, SDL_Scancode scan, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scan;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
} // namespace

TEST(InputTranslator, VirtualKeysByPhysicalKey)
{
    const struct { SDL_Scancode scan; std::uint32_t key; } cases[] = {
        {SDL_SCANCODE_A, 'A'}, {SDL_SCANCODE_Z, 'Z'}, {SDL_SCANCODE_0, '0'}, {SDL_SCANCODE_9, '9'},
        {SDL_SCANCODE_F10, VKEY_F10}, {SDL_SCANCODE_F12, 0x7B}, {SDL_SCANCODE_GRAVE, VKEY_OEM_3},
        {SDL_SCANCODE_KP_0, VKEY_NUMPAD0}, {SDL_SCANCODE_KP_9, VKEY_NUMPAD0 + 9}, {SDL_SCANCODE_RSHIFT, VKEY_SHIFT},
        {SDL_SCANCODE_BACKSPACE, VKEY_BACK}, {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputTranslator::virtualKeyOf(c.scan), c.key) << c.scan;
}

TEST(InputTranslator, KeyParameterBitsMarkRepeatsReleasesAndAlt)
{
    InputTranslator t;
    auto first = t.translate(key(true, SDL_SCANCODE_A), 7);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].window, 7u);
    EXPECT_EQ(first[0].id, MSG_KEYDOWN);
    EXPECT_EQ(first[0].wParam, std::uintptr_t('A'));
    EXPECT_EQ(first[0].lParam & (1 << 30), 0);
    auto repeat = t.translate(key(true, SDL_SCANCODE_A, true), 7);
    EXPECT_NE(repeat.at(0).lParam & (1 << 30), 0);
    auto up = t.translate(key(false, SDL_SCANCODE_A), 7);
    EXPECT_EQ(up.at(0).id, MSG_KEYUP);
    EXPECT_LT(up.at(0).lParam, 0);  // bit 31 set
    t.translate(key(true, SDL_SCANCODE_LALT), 7);
    auto altTab = t.translate(key(true, SDL_SCANCODE_TAB), 7);
    EXPECT_EQ(altTab.at(0).id, MSG_SYSKEYDOWN);
    EXPECT_NE(altTab.at(0).lParam & (1 << 29), 0);
    t.translate(key(false, SDL_SCANCODE_LALT), 7);
    EXPECT_EQ(t.translate(key(true, SDL_SCANCODE_F10), 7).at(0).id, MSG_SYSKEYDOWN);
}

TEST(InputTranslator, TextBecomesOneCharacterMessagePerUtf16Unit)
{
    InputTranslator t;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, u8"a中\U0001F600");
    const auto msgs = t.translate(e, 1);
    ASSERT_EQ(msgs.size(), 4u);
    const std::uintptr_t units[] = {'a', 0x4E2D, 0xD83D, 0xDE00};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(msgs[i].id, MSG_CHAR);
        EXPECT_EQ(msgs[i].wParam, units[i]);
    }
}

TEST(InputTranslator, MouseWordsAndFlags)
{
    InputTranslator t;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    auto d = t.translate(down, 1).at(0);
    EXPECT_EQ(d.id, MSG_LBUTTONDOWN);
    EXPECT_EQ(d.wParam, MOUSE_LBUTTON);
    EXPECT_EQ(d.lParam, 10 | (20 << 16));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = -5;
    move.motion.y = 30;
    auto m = t.translate(move, 1).at(0);
    EXPECT_EQ(m.wParam, MOUSE_LBUTTON);
    EXPECT_EQ(m.lParam & 0xFFFF, 0xFFFB);  // x -5 as a 16-bit word: bit 15 set
    move.motion.y = -1;
    EXPECT_LT(t.translate(move, 1).at(0).lParam, 0);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    auto w = t.translate(wheel, 1).at(0);
    EXPECT_EQ(w.id, MSG_MOUSEWHEEL);
    EXPECT_EQ(static_cast<std::int16_t>(w.wParam >> 16), -120);
}

TEST(InputTranslator, CloseAndResize)
{
    InputTranslator t;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(t.translate(e, 1).at(0).id, MSG_CLOSE);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 1440;
    e.window.data2 = 900;
    const auto size = t.translate(e, 1).at(0);
    EXPECT_EQ(size.id, MSG_SIZE);
    EXPECT_EQ(size.lParam, 1440 | (900 << 16));
}

namespace
{
SDL_Event editing(const char* utf8, int start)
{
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof(e.edit.text) - 1);
    e.edit.start = start;
    return e;
}

std::vector<std::uint32_t> ids(const std::vector<WindowMessage>& messages)
{
    std::vector<std::uint32_t> out;
    for (const WindowMessage& m : messages)
        out.push_back(m.id);
    return out;
}
} // namespace

TEST(InputTranslator, CompositionStartsChangesAndEndsWithItsText)
{
    InputTranslator t;
    using Ids = std::vector<std::uint32_t>;
    EXPECT_EQ(ids(t.translate(editing("n", 1), 1)), (Ids{MSG_IME_STARTCOMPOSITION, MSG_IME_COMPOSITION}));
    EXPECT_EQ(ImeComposition::text(), u"n");
    const auto change = t.translate(editing("ni", 2), 1);
    ASSERT_EQ(ids(change), Ids{MSG_IME_COMPOSITION});
    EXPECT_EQ(change[0].lParam, static_cast<std::intptr_t>(IME_COMPOSITION_TEXT | IME_COMPOSITION_CURSOR));
    EXPECT_EQ(ImeComposition::text(), u"ni");
    EXPECT_EQ(ImeComposition::cursor(), 2u);

    // The committed text ends the composition, then its characters come.
    SDL_Event commit{};
    commit.type = SDL_TEXTINPUT;
    std::strcpy(commit.text.text, u8"你");
    EXPECT_EQ(ids(t.translate(commit, 1)), (Ids{MSG_IME_ENDCOMPOSITION, MSG_CHAR}));
    EXPECT_FALSE(ImeComposition::isComposing());
    // Cleared composing text ends it once; nothing to end gives nothing.
    t.translate(editing("ma", 0), 1);
    EXPECT_EQ(ids(t.translate(editing("", 0), 1)), Ids{MSG_IME_ENDCOMPOSITION});
    EXPECT_TRUE(t.translate(editing("", 0), 1).empty());
}

TEST(InputTranslator, CompositionTextKeepsWholeCharactersAndAUtf16Cursor)
{
    const struct { const char* utf8; int start; std::u16string text; std::uint32_t cursor; } cases[] = {
        {u8"你好", 1, u"你好", 1},
        {u8"a\U0001F600b", 2, u"a\U0001F600b", 3},    // a pair before the cursor
        {"ab\xe4\xbd", 9, u"ab", 2},                    // cut inside the last character
    };
    for (const auto& c : cases)
    {
        InputTranslator t;
        t.translate(editing(c.utf8, c.start), 1);
        EXPECT_EQ(ImeComposition::text(), c.text) << c.utf8;
        EXPECT_EQ(ImeComposition::cursor(), c.cursor) << c.utf8;
    }
    ImeComposition::clear();
}
