// The GUI's part of the window procedure, the GUI's time pulse and the hot keys, with
// the GUI and the windows as doubles.
#include "../mocks/MockEntity.h"
#include "../mocks/MockUi.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/core/gui/CGameVc.h"
#include "client/core/gui/CUiMainProc.h"
#include "client/core/gui/IGuiInput.h"
#include "platform/window/VirtualKey.h"
#include "tessel/event/EventData.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

class MockGuiInput : public IGuiInput
{
public:
    MOCK_METHOD(bool, injectMousePosition, (float x, float y), (override));
    MOCK_METHOD(bool, injectMouseButtonDown, (int button), (override));
    MOCK_METHOD(bool, injectMouseButtonUp, (int button), (override));
    MOCK_METHOD(bool, injectMouseWheelChange, (float delta), (override));
    MOCK_METHOD(bool, injectKeyDown, (std::uint32_t code), (override));
    MOCK_METHOD(bool, injectKeyUp, (std::uint32_t code), (override));
    MOCK_METHOD(bool, injectChar, (std::uint32_t codePoint), (override));
    MOCK_METHOD(bool, injectImeEvent, (std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam),
                (override));
    MOCK_METHOD(bool, injectTimePulse, (float seconds), (override));
    MOCK_METHOD(void, notifyDisplaySizeChanged, (int width, int height), (override));
    MOCK_METHOD(void, invalidateSheet, (), (override));
};

// Every client message of the ids it listens to, as (id, first parameter, second).
class Fired : public Tessel::ObjectHandleBase<Fired>
{
public:
    Fired(Tessel::ClientMsgServer& server, std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids)
        {
            Tessel::ClientMsgServerDelegatePtr holder(
                new Tessel::ClientMsgServerDelegateTemplate<Fired>(&Fired::onMessage, this));
            server.subscribe(id, &holder);
        }
    }
    std::int32_t onMessage(std::uint32_t id, const void* data, std::int32_t length)
    {
        seen.push_back({id, reinterpret_cast<std::uintptr_t>(data), length});
        return 0;
    }
    std::size_t count(std::uint32_t id) const
    {
        std::size_t n = 0;
        for (const auto& m : seen)
            n += m.id == id ? 1 : 0;
        return n;
    }
    struct Message
    {
        std::uint32_t id;
        std::uintptr_t first;
        std::int32_t second;
    };
    std::vector<Message> seen;
};

Platform::WindowMessage message(std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam)
{
    Platform::WindowMessage msg;
    msg.id = id;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

const std::intptr_t kRepeat = std::intptr_t(1) << 30;

class UiMainProc : public ::testing::Test
{
protected:
    void SetUp() override { proc.setClientSize(800, 600); }

    GlobalProvider provider;
    NiceMock<MockGuiInput> gui;
    CUiMainProc proc{provider, gui};
    Fired fired{*provider.getClientMsgServer(),
                {CUiMainProc::MSG_KEY_DOWN, CUiMainProc::MSG_KEY_DOWN_GAME, CUiMainProc::MSG_KEY_UP,
                 CUiMainProc::MSG_KEY_UP_GAME, CUiMainProc::MSG_MOUSE_MOVE, CUiMainProc::MSG_MOUSE_MOVE_GAME,
                 CUiMainProc::MSG_CHAR, CUiMainProc::MSG_LBUTTON_DOWN_GAME, CUiMainProc::MSG_LBUTTON_UP_GAME,
                 CUiMainProc::MSG_LBUTTON_UP, 1035}};
};

TEST_F(UiMainProc, KeyRepeatsReachTheGuiOnlyForEditingKeys)
{
    EXPECT_CALL(gui, injectKeyDown(0x1E)).Times(1);
    EXPECT_CALL(gui, injectKeyDown(0x0E)).Times(3);
    proc.windowProc(message(Platform::MSG_KEYDOWN, 'A', 1));
    proc.windowProc(message(Platform::MSG_KEYDOWN, 'A', 1 | kRepeat));
    proc.windowProc(message(Platform::MSG_KEYDOWN, 'A', 1 | kRepeat));
    for (int i = 0; i < 3; ++i)
        proc.windowProc(message(Platform::MSG_KEYDOWN, Platform::VKEY_BACK, 1 | (i ? kRepeat : 0)));
    EXPECT_EQ(fired.count(CUiMainProc::MSG_KEY_DOWN), 4u);
    ASSERT_FALSE(fired.seen.empty());
    // Not consumed by the GUI: the game's message too, with the GUI's key code.
    EXPECT_EQ(fired.seen.front().id, CUiMainProc::MSG_KEY_DOWN_GAME);
    EXPECT_EQ(fired.seen.front().first, 0x1Eu);
}

TEST_F(UiMainProc, ConsumedInputFiresOnlyTheAlwaysMessages)
{
    ON_CALL(gui, injectKeyUp(_)).WillByDefault(Return(true));
    ON_CALL(gui, injectChar(_)).WillByDefault(Return(true));
    ON_CALL(gui, injectMouseButtonDown(0)).WillByDefault(Return(true));
    proc.windowProc(message(Platform::MSG_KEYUP, 'A', 1));
    proc.windowProc(message(Platform::MSG_CHAR, u'\u6D4B', 1));
    proc.windowProc(message(Platform::MSG_LBUTTONDOWN, 0, 0));
    proc.windowProc(message(Platform::MSG_LBUTTONUP, 0, 0));
    EXPECT_EQ(fired.count(CUiMainProc::MSG_KEY_UP), 1u);
    EXPECT_EQ(fired.count(CUiMainProc::MSG_KEY_UP_GAME), 0u);
    EXPECT_EQ(fired.count(CUiMainProc::MSG_CHAR), 1u);
    EXPECT_EQ(fired.count(CUiMainProc::MSG_LBUTTON_DOWN_GAME), 0u);
    // The release of a press the GUI took is no game release.
    EXPECT_EQ(fired.count(CUiMainProc::MSG_LBUTTON_UP_GAME), 0u);
    EXPECT_EQ(fired.count(CUiMainProc::MSG_LBUTTON_UP), 1u);
}

TEST_F(UiMainProc, F10sReleaseSkipsTheDefaultHandling)
{
    EXPECT_TRUE(proc.windowProc(message(Platform::MSG_SYSKEYUP, Platform::VKEY_F10, 1)).handled);
    EXPECT_FALSE(proc.windowProc(message(Platform::MSG_KEYUP, Platform::VKEY_F10 - 1, 1)).handled);
}

TEST_F(UiMainProc, MousePositionsAreKeptInsideTheClientArea)
{
    const struct
    {
        std::int16_t x, y;
        float gx, gy;
    } cases[] = {{-5, 10, 0, 10}, {10, -5, 10, 0}, {900, 700, 800, 600}, {12, 34, 12, 34}};
    for (const auto& c : cases)
    {
        EXPECT_CALL(gui, injectMousePosition(c.gx, c.gy)).WillOnce(Return(false));
        const std::intptr_t lParam =
            static_cast<std::int32_t>(static_cast<std::uint16_t>(c.x) | (static_cast<std::uint32_t>(c.y) << 16));
        proc.windowProc(message(Platform::MSG_MOUSEMOVE, 0, lParam));
    }
    EXPECT_EQ(fired.count(CUiMainProc::MSG_MOUSE_MOVE), 4u);
    EXPECT_EQ(fired.count(CUiMainProc::MSG_MOUSE_MOVE_GAME), 4u);
}

TEST_F(UiMainProc, LockedKeysReachNeitherTheGuiNorTheHotKeys)
{
    proc.setKeysLocked(true);
    EXPECT_CALL(gui, injectKeyDown(_)).Times(0);
    EXPECT_CALL(gui, injectKeyUp(_)).Times(0);
    EXPECT_CALL(gui, injectChar(_)).Times(0);
    EXPECT_TRUE(proc.windowProc(message(Platform::MSG_KEYDOWN, 'A', 1)).handled);
    EXPECT_TRUE(proc.windowProc(message(Platform::MSG_KEYUP, 'A', 1)).handled);
    EXPECT_TRUE(proc.windowProc(message(Platform::MSG_CHAR, 'a', 1)).handled);
    EXPECT_TRUE(fired.seen.empty());
    // The mouse still reaches the GUI.
    EXPECT_CALL(gui, injectMouseButtonDown(0)).Times(1);
    EXPECT_FALSE(proc.windowProc(message(Platform::MSG_LBUTTONDOWN, 0, 0)).handled);
}

TEST_F(UiMainProc, InputMethodMessagesReachTheGuisImePathUnlessKeysAreLocked)
{
    using ::testing::InSequence;
    {
        InSequence order;
        EXPECT_CALL(gui, injectImeEvent(Platform::MSG_IME_STARTCOMPOSITION, 0u, 0u));
        EXPECT_CALL(gui, injectImeEvent(Platform::MSG_IME_COMPOSITION, 0u, 0x88u));
        EXPECT_CALL(gui, injectImeEvent(Platform::MSG_IME_ENDCOMPOSITION, 0u, 0u));
    }
    proc.windowProc(message(Platform::MSG_IME_STARTCOMPOSITION, 0, 0));
    EXPECT_FALSE(proc.windowProc(message(Platform::MSG_IME_COMPOSITION, 0, 0x88)).handled);
    proc.windowProc(message(Platform::MSG_IME_ENDCOMPOSITION, 0, 0));
    ::testing::Mock::VerifyAndClearExpectations(&gui);

    proc.setKeysLocked(true);
    EXPECT_CALL(gui, injectImeEvent(_, _, _)).Times(0);
    EXPECT_TRUE(proc.windowProc(message(Platform::MSG_IME_COMPOSITION, 0, 0x88)).handled);
}

TEST_F(UiMainProc, LinkNotificationsAreFiredUnchanged)
{
    const CUiMainProc::Result result = proc.windowProc(message(1035, 7, 10054));
    EXPECT_TRUE(result.handled);
    ASSERT_EQ(fired.seen.size(), 1u);
    EXPECT_EQ(fired.seen[0].first, 7u);
    EXPECT_EQ(fired.seen[0].second, 10054);
}

TEST(GameVcPulse, TheTimePulseIsTheUnsignedTickDifference)
{
    NiceMock<MockGuiInput> gui;
    std::uint32_t tick = 0xFFFFFFF0u;
    CGameVc vc(nullptr, nullptr, gui, [&] { return tick; });
    EXPECT_CALL(gui, injectTimePulse(_));
    vc.update();
    // The counter wraps between two pulses: 32 ms.
    tick = 0x10;
    EXPECT_CALL(gui, injectTimePulse(::testing::FloatEq(0.032f)));
    vc.update();
    // Twice in one millisecond: 0 s.
    EXPECT_CALL(gui, injectTimePulse(0.0f));
    vc.update();
}

TEST(GameVcStart, NoRenderTargetIsAFailureWithNothingStarted)
{
    NiceMock<MockGuiInput> gui;
    CGameVc vc(nullptr, nullptr, gui);
    EXPECT_EQ(vc.init(0, nullptr), CGameVc::E_FAIL_RESULT);
    EXPECT_FALSE(vc.isStarted());
    EXPECT_EQ(vc.getRoot(), nullptr);
}

}  // namespace
