// The hot keys against doubles of the windows and systems they call.
#include "../mocks/MockHotKeyTargets.h"
#include "../mocks/MockedRegistry.h"
#include "../support/LogLineRecorder.h"

#include "client/core/gui/Duzo3V.h"
#include "tessel/event/EventData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

const std::int32_t kPlayer = 0x00100007;
const std::uint32_t kPet = 0x00100009;

class HotKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalServices& s = reg.provider.services();
        s.ceguiRuleMgr = &rules;
        ON_CALL(reg.windows, getBattleSceneInsIssue()).WillByDefault(Return(&instructions));
        ON_CALL(reg.windows, getMainPlayerProperty()).WillByDefault(Return(&property));
        ON_CALL(reg.windows, getMissionDetailUI()).WillByDefault(Return(&missions));
        ON_CALL(reg.windows, getUIinterface()).WillByDefault(Return(&friends));
        ON_CALL(reg.windows, getMainPlayerWorldMap()).WillByDefault(Return(&worldMap));
        ON_CALL(reg.windows, getQuickPanel()).WillByDefault(Return(&quick));
        ON_CALL(reg.windows, getChatUI()).WillByDefault(Return(&chat));
        ON_CALL(reg.windows, getActorBattlePanel()).WillByDefault(Return(&battlePanel));
        ON_CALL(reg.windows, getBattleSkillUI()).WillByDefault(Return(&skills));
        ON_CALL(reg.windows, getBattleSkillPetUI()).WillByDefault(Return(&petSkills));
        ON_CALL(reg.windows, getSkillBoard()).WillByDefault(Return(&board));
        ON_CALL(reg.windows, getPetUI()).WillByDefault(Return(&petWindow));
        ON_CALL(reg.gui, isVisible(_))
            .WillByDefault([this](const char* name) { return shown.count(name) > 0; });
        ON_CALL(reg.gui, exists(_)).WillByDefault([this](const char* name) { return shown.count(name) > 0; });
        player.props[0] = kPlayer;
        keys.setAltQuery([this] { return alt; });
        keys.init();
    }
    void mainPlayerCreated()
    {
        reg.provider.setMainPlayer(&player);
        Tessel::EventData none;
        reg.provider.getEventServer()->fire(Duzo3V::EVENT_MAINPLAYER_CREATE, &none);
    }
    void send(std::uint32_t msg, std::uint32_t code)
    {
        reg.provider.getClientMsgServer()->fire(msg, reinterpret_cast<const void*>(std::uintptr_t(code)), 1);
    }
    void release(std::uint32_t code) { send(Duzo3V::MSG_KEY_UP, code); }
    void press(std::uint32_t code) { send(Duzo3V::MSG_KEY_DOWN, code); }
    // The main player in a battle: in the grid at row 2, column 1, the other side in rows 0 and 1.
    void inBattle(std::uint8_t side = 1)
    {
        player.systems.push_back(&scene);
        player.systems.push_back(&bag);
        ON_CALL(scene, isInGrid(kPlayer)).WillByDefault(Return(true));
        ON_CALL(scene, findInGrid(kPlayer, _, _))
            .WillByDefault(
                [](std::int32_t, std::int32_t& row, std::int32_t& column)
                {
                    row = 2;
                    column = 1;
                    return true;
                });
        ON_CALL(scene, getOpposingRows(2, _, _))
            .WillByDefault(
                [](std::int32_t, std::int32_t& a, std::int32_t& b)
                {
                    a = 0;
                    b = 1;
                    return true;
                });
        ON_CALL(scene, getGridId(_, _))
            .WillByDefault([this](std::int32_t row, std::int32_t column)
                           { return row == 2 && column == 1 ? kPlayer : grid[row][column]; });
        ON_CALL(scene, getInstructingSide()).WillByDefault(Return(side));
        ON_CALL(scene, getPetHandle()).WillByDefault(Return(kPet));
    }

    MockedRegistry reg;
    NiceMock<MockEntity> player;
    NiceMock<MockCEGUIRuleMgr> rules;
    NiceMock<MockBattleSceneInsIssue> instructions;
    NiceMock<MockMainPlayerProperty> property;
    NiceMock<MockMissionDetailUI> missions;
    NiceMock<MockUIinterface> friends;
    NiceMock<MockMainPlayerWorldMap> worldMap;
    NiceMock<MockQuickPanel> quick;
    NiceMock<MockChatUI> chat;
    NiceMock<MockActorBattlePanel> battlePanel;
    NiceMock<MockBattleSkillUI> skills;
    NiceMock<MockBattleSkillPetUI> petSkills;
    NiceMock<MockSkillBoard> board;
    NiceMock<MockMainPlayerPetUI> petWindow;
    NiceMock<MockEntityBattleSceneSystem> scene;
    NiceMock<MockItemBagSubSystem> bag;
    std::int32_t grid[4][6] = {};
    std::set<std::string> shown;
    bool alt = false;
    Duzo3V keys{reg.provider};
};

TEST_F(HotKeys, TabTogglesTheMapAndShowsItsTipFromLevelTenToTwenty)
{
    mainPlayerCreated();
    const struct
    {
        std::int32_t level;
        bool mapShown;
        bool tipShown;
    } cases[] = {{9, false, false}, {10, true, true}, {20, false, true}, {21, true, false}};
    for (const auto& c : cases)
    {
        player.props[18] = c.level;
        if (c.mapShown)
            shown.insert("MMap");
        else
            shown.erase("MMap");
        EXPECT_CALL(rules, openOrClose(StrEq("MMap"), !c.mapShown, 1));
        EXPECT_CALL(reg.gui, setVisible(StrEq("MMap/Main/CS/Tip"), c.tipShown));
        release(Duzo3V::KEY_TAB);
        ::testing::Mock::VerifyAndClearExpectations(&reg.gui);
        ::testing::Mock::VerifyAndClearExpectations(&rules);
    }
}

TEST_F(HotKeys, NoHotKeyBeforeAMainPlayerOrAfterItGoes)
{
    EXPECT_CALL(rules, openOrClose(_, _, _)).Times(0);
    EXPECT_CALL(rules, onEscape()).Times(0);
    EXPECT_CALL(quick, useSlot(_)).Times(0);
    release(Duzo3V::KEY_TAB);
    press(Duzo3V::KEY_ESCAPE);
    mainPlayerCreated();
    Tessel::EventData none;
    reg.provider.getEventServer()->fire(Duzo3V::EVENT_MAINPLAYER_DESTROY, &none);
    release(Duzo3V::KEY_TAB);
    release(Duzo3V::KEY_F1);
    press(Duzo3V::KEY_ESCAPE);
    EXPECT_TRUE(keys.isHookInstalled());
}

TEST_F(HotKeys, EachKeyCallsTheWindowOrSettingItNames)
{
    mainPlayerCreated();
    const struct
    {
        const char* what;
        std::uint32_t key;
        bool alt;
        std::function<void()> expect;
    } cases[] = {
        {"F1 uses slot 0", Duzo3V::KEY_F1, false, [&] { EXPECT_CALL(quick, useSlot(0)); }},
        {"F8 uses slot 7", Duzo3V::KEY_F8, false, [&] { EXPECT_CALL(quick, useSlot(7)); }},
        {"F9 outside battle", Duzo3V::KEY_F9, false, [&] { EXPECT_CALL(reg.settings, toggleSetting8()); }},
        {"F11 hides all", Duzo3V::KEY_F11, false,
         [&]
         {
             EXPECT_CALL(reg.settings, toggleHideAll());
             EXPECT_CALL(reg.settings, toggleInterface()).Times(0);
         }},
        {"Alt+Space", Duzo3V::KEY_SPACE, true, [&] { EXPECT_CALL(reg.settings, toggleTray()); }},
        {"Space alone", Duzo3V::KEY_SPACE, false, [&] { EXPECT_CALL(reg.settings, toggleTray()).Times(0); }},
        {"Alt+W", Duzo3V::KEY_W, true, [&] { EXPECT_CALL(property, toggle()); }},
        {"W with Alt let go first", Duzo3V::KEY_W, false, [&] { EXPECT_CALL(property, toggle()).Times(0); }},
        {"Alt+E", Duzo3V::KEY_E, true, [&] { EXPECT_CALL(reg.itemWindows, showBag(true, 1)); }},
        {"Alt+C", Duzo3V::KEY_C, true, [&] { EXPECT_CALL(petWindow, toggle()); }},
        {"Alt+T", Duzo3V::KEY_T, true,
         [&] { EXPECT_CALL(rules, openOrClose(StrEq("TeamManagerUI"), true, 1)); }},
        {"Alt+F", Duzo3V::KEY_F, true, [&] { EXPECT_CALL(friends, toggleFriendManager()); }},
        {"Alt+R", Duzo3V::KEY_R, true, [&] { EXPECT_CALL(board, toggle()); }},
        {"Alt+`", Duzo3V::KEY_GRAVE, true, [&] { EXPECT_CALL(chat, switchChannel(1, StrEq("大区"))); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.expect();
        alt = c.alt;
        release(c.key);
        ::testing::Mock::VerifyAndClearExpectations(&quick);
        ::testing::Mock::VerifyAndClearExpectations(&reg.settings);
        ::testing::Mock::VerifyAndClearExpectations(&property);
        ::testing::Mock::VerifyAndClearExpectations(&reg.itemWindows);
        ::testing::Mock::VerifyAndClearExpectations(&petWindow);
        ::testing::Mock::VerifyAndClearExpectations(&rules);
        ::testing::Mock::VerifyAndClearExpectations(&friends);
        ::testing::Mock::VerifyAndClearExpectations(&board);
        ::testing::Mock::VerifyAndClearExpectations(&chat);
        ::testing::Mock::VerifyAndClearExpectations(&scene);
    }
}

TEST_F(HotKeys, AltQRefreshesAndOpensTheMissionsOrClosesThem)
{
    mainPlayerCreated();
    alt = true;
    {
        InSequence order;
        EXPECT_CALL(missions, onMainPlayerCreate());
        EXPECT_CALL(rules, openOrClose(StrEq("MissionDetail"), true, 1));
    }
    release(Duzo3V::KEY_Q);
    ::testing::Mock::VerifyAndClearExpectations(&rules);
    ::testing::Mock::VerifyAndClearExpectations(&missions);
    shown.insert("MissionDetail");
    EXPECT_CALL(missions, onMainPlayerCreate());
    EXPECT_CALL(rules, openOrClose(StrEq("MissionDetail"), false, 1));
    release(Duzo3V::KEY_Q);
}

TEST_F(HotKeys, AltJAsksForUnionDataOnlyWhenOpening)
{
    NiceMock<MockEntityUnionsubSystem> unions;
    player.systems.push_back(&unions);
    mainPlayerCreated();
    alt = true;
    EXPECT_CALL(unions, requestRefresh());
    EXPECT_CALL(rules, openOrClose(StrEq("UnionMainUI"), true, 1));
    release(Duzo3V::KEY_J);
    ::testing::Mock::VerifyAndClearExpectations(&unions);
    shown.insert("UnionMainUI");
    EXPECT_CALL(unions, requestRefresh()).Times(0);
    EXPECT_CALL(rules, openOrClose(StrEq("UnionMainUI"), false, 1));
    release(Duzo3V::KEY_J);
}

TEST_F(HotKeys, AltPressAndReleaseReachTheWorldMap)
{
    mainPlayerCreated();
    for (std::uint32_t key : {Duzo3V::KEY_LEFT_ALT, Duzo3V::KEY_RIGHT_ALT})
    {
        EXPECT_CALL(worldMap, setAltDown(true));
        press(key);
        EXPECT_CALL(worldMap, setAltDown(false));
        release(key);
        ::testing::Mock::VerifyAndClearExpectations(&worldMap);
    }
}

TEST_F(HotKeys, EscapeGoesToTheGuideOverItsPanelElseToTheWindowRules)
{
    NiceMock<MockNewGuildEntitySys> guide;
    mainPlayerCreated();
    EXPECT_CALL(rules, onEscape());
    press(Duzo3V::KEY_ESCAPE);
    ::testing::Mock::VerifyAndClearExpectations(&rules);

    player.systems.push_back(&guide);
    shown.insert("IdearPanel");
    EXPECT_CALL(rules, onEscape()).Times(0);
    EXPECT_CALL(guide, guide(0, _, 8))
        .WillOnce(
            [](std::int32_t, const void* payload, std::int32_t)
            {
                std::int32_t values[2];
                std::memcpy(values, payload, sizeof values);
                EXPECT_EQ(values[0], 1);
                EXPECT_EQ(values[1], 1);
            });
    press(Duzo3V::KEY_ESCAPE);
}

TEST_F(HotKeys, F9DoesNothingInBattle)
{
    inBattle();
    mainPlayerCreated();
    EXPECT_CALL(reg.settings, toggleSetting8()).Times(0);
    release(Duzo3V::KEY_F9);
}

TEST_F(HotKeys, AltAAttacksARandomOpponentOfTheOtherSide)
{
    inBattle();
    mainPlayerCreated();
    alt = true;
    // No opponent: nothing.
    instructions.mode = 2;
    EXPECT_CALL(scene, selectSkillTarget(_, _, _)).Times(0);
    release(Duzo3V::KEY_A);
    ::testing::Mock::VerifyAndClearExpectations(&scene);

    // One opponent (and a friend in the own rows): always that one, for the player or its pet.
    grid[1][4] = 0x00100020;
    grid[3][0] = 0x00100030;
    EXPECT_CALL(scene, selectSkillTarget(0, 0x00100020, 1)).Times(3);
    for (int i = 0; i < 3; ++i)
        release(Duzo3V::KEY_A);
    instructions.mode = 8;
    EXPECT_CALL(scene, selfPetSelectAttackTarget(0, 0x00100020, 1));
    release(Duzo3V::KEY_A);
    instructions.mode = 0;
    release(Duzo3V::KEY_A);
}

TEST_F(HotKeys, BattleKeysFollowTheInstructionMode)
{
    reg.announce(3, kPet);
    const struct
    {
        const char* what;
        std::uint32_t key;
        std::uint8_t side;
        std::int32_t mode;
        std::int32_t modeAfter;
        std::function<void()> expect;
    } cases[] = {
        {"Alt+D own", Duzo3V::KEY_D, 1, 2, 2, [&] { EXPECT_CALL(scene, selectSkillTarget(0, 0, 4)); }},
        {"Alt+D pet", Duzo3V::KEY_D, 1, 7, 7,
         [&] { EXPECT_CALL(scene, selfPetSelectAttackTarget(0, 0, 4)); }},
        {"Alt+S own", Duzo3V::KEY_S, 1, 2, 1, [&] { EXPECT_CALL(skills, toggle()); }},
        {"Alt+S pet", Duzo3V::KEY_S, 1, 7, 8, [&] { EXPECT_CALL(petSkills, toggle()); }},
        {"Alt+X side 1", Duzo3V::KEY_X, 1, 2, 3, [&] { EXPECT_CALL(bag, openForBattleUse()); }},
        {"Alt+X side 2", Duzo3V::KEY_X, 2, 2, 9, [&] { EXPECT_CALL(bag, openForBattleUse()); }},
        {"Alt+X pet", Duzo3V::KEY_X, 1, 8, 9, [&] { EXPECT_CALL(bag, openForBattleUse()); }},
        {"Alt+G side 1", Duzo3V::KEY_G, 1, 2, 4,
         [&]
         {
             EXPECT_CALL(skills, show(false));
             EXPECT_CALL(battlePanel, show(false));
         }},
        {"Alt+G side 2", Duzo3V::KEY_G, 2, 2, 2, [&] { EXPECT_CALL(battlePanel, show(_)).Times(0); }},
        {"Alt+1 on", Duzo3V::KEY_1, 1, 2, 2, [&] { EXPECT_CALL(scene, requestAutoBattle(1)); }},
        {"Alt+1 off", Duzo3V::KEY_1, 1, 2, 2,
         [&]
         {
             ON_CALL(scene, isAutoBattle()).WillByDefault(Return(true));
             EXPECT_CALL(scene, requestAutoBattle(0));
         }},
    };
    inBattle();
    mainPlayerCreated();
    alt = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ON_CALL(scene, getInstructingSide()).WillByDefault(Return(c.side));
        instructions.mode = c.mode;
        c.expect();
        release(c.key);
        EXPECT_EQ(instructions.mode, c.modeAfter);
        ::testing::Mock::VerifyAndClearExpectations(&scene);
        ::testing::Mock::VerifyAndClearExpectations(&skills);
        ::testing::Mock::VerifyAndClearExpectations(&petSkills);
        ::testing::Mock::VerifyAndClearExpectations(&bag);
        ::testing::Mock::VerifyAndClearExpectations(&battlePanel);
    }
}

TEST_F(HotKeys, APetThatIsGoneOpensNoBag)
{
    inBattle(2);
    mainPlayerCreated();
    alt = true;
    instructions.mode = 2;
    EXPECT_CALL(bag, openForBattleUse()).Times(0);
    release(Duzo3V::KEY_X);
    EXPECT_EQ(instructions.mode, 2);
}

TEST_F(HotKeys, AServiceNotThereYetIsLoggedOnce)
{
    LogLineRecorder log;
    ON_CALL(reg.windows, getQuickPanel()).WillByDefault(Return(nullptr));
    reg.provider.services().ceguiRuleMgr = nullptr;
    mainPlayerCreated();
    release(Duzo3V::KEY_F1);
    release(Duzo3V::KEY_F8);
    press(Duzo3V::KEY_ESCAPE);
    press(Duzo3V::KEY_ESCAPE);
    int quick = 0;
    int rulesLines = 0;
    for (const auto& line : log.lines)
    {
        quick += line.second.find("no CQuickPanel yet") != std::string::npos;
        rulesLines += line.second.find("no CCEGUIRuleMgr yet") != std::string::npos;
    }
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(rulesLines, 1);
}
} // namespace
