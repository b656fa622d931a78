#include "PageFixture.h"

#include "client/tables/ILineDataCfg.h"
#include "client/tables/IGlobalCfg.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/string/FontHtml.h"

using ::testing::_;
using ::testing::Return;

namespace
{
class FakeLineTable : public ILineDataCfg
{
public:
    bool create(std::FILE*) override { return true; }
    const LineRecord* findLine(std::int32_t id) override
    {
        auto it = lines.find(id);
        return it == lines.end() ? nullptr : &it->second;
    }
    const LineMap* getLineMap() override { return &lines; }
    LineMap lines;
};

class FakeGlobalCfg : public IGlobalCfg
{
public:
    Tessel::CPropertySet& getProperties() override { return props; }
    bool create(const char*) override { return true; }
    Tessel::CPropertySet props;
};

std::string load(const char* colour, const char* text)
{
    return Tessel::makeFontHtml(colour, "Font3", text);
}
} // namespace

class ActorPageTest : public PageFixture
{
protected:
    FakeGlobalCfg globalCfg;

    // Logged in on the log-in server with these lines; the line window is up.
    void atLineWindow(const std::vector<ServerLineEntry>& lines)
    {
        start();
        receive(1, 1, sessionCheck(0, lines));
        reg.socket.sent.clear();
        connects.clear();
    }
    // Picks row `row` and confirms it with the OK button.
    void choose(std::uint32_t row)
    {
        gui.click(SelectLineWindow::rowName(row));
        gui.click("TmpSelectLine/OK");
    }
};

TEST_F(ActorPageTest, RowsShowTheirLinesAndTheRestStayPlain)
{
    reg.provider.services().globalCfg = &globalCfg;
    globalCfg.props.setInt(41, 50);
    FakeLineTable table;
    table.lines[2].pkEnvironment = 0;
    table.lines[2].description = "新手";
    ON_CALL(reg.tables, getLineDataCfg()).WillByDefault(Return(&table));
    atLineWindow({entry(2, "two", 10), entry(5, "five", 60), entry(9, "nine", 100, 100), entry(11, "eleven"),
                  entry(1, "one", 0, 10, 0)});

    EXPECT_TRUE(gui.visible("TmpSelectLine"));
    EXPECT_EQ(gui.text("TmpSelectLine/Line3/LineIDImage"), "三线");
    EXPECT_EQ(gui.text("TmpSelectLine/Line2/PKMode"),
              Tessel::makeFontHtml("0278fe", "Font4", "PVE ") + load("0ee01c", "流畅"));
    EXPECT_EQ(gui.text("TmpSelectLine/Line2/LineInfo"), Tessel::makeFontHtml("ffffff", "Font3", "新手"));
    EXPECT_EQ(gui.text("TmpSelectLine/Line5/PKMode"), load("ffb912", "拥挤"));
    EXPECT_EQ(gui.text("TmpSelectLine/Line9/PKMode"), load("ea0000", "爆满"));
    EXPECT_EQ(gui.text("TmpSelectLine/Line1/PKMode"), load("818181", "维护"));
    EXPECT_EQ(gui.wins["TmpSelectLine/Line9"].id, 9u);
    for (std::uint32_t row : {3, 4, 6, 7, 8, 10})
    {
        EXPECT_EQ(gui.text(SelectLineWindow::rowName(row, "/PKMode")), "PVP 流畅") << row;
        EXPECT_TRUE(gui.visible(SelectLineWindow::rowName(row))) << row;
    }
    EXPECT_EQ(gui.wins["TmpSelectLine/Line4"].props["dy"], "102 below TmpSelectLine/Line0");
}

TEST_F(ActorPageTest, LoadTextFollowsTheComfortLimit)
{
    const struct
    {
        std::uint8_t open;
        std::int32_t players, maxPlayers, limit;
        const char* text;
    } cases[] = {{1, 5, 10, 0, "拥挤"}, {1, 5, 10, 6, "流畅"}, {1, 6, 10, 6, "拥挤"},
                 {1, 10, 10, 99, "爆满"}, {0, 10, 10, 99, "维护"}};
    for (const auto& c : cases)
        EXPECT_STREQ(SelectLineWindow::loadText(c.open, c.players, c.maxPlayers, c.limit), c.text);
}

TEST_F(ActorPageTest, FullOrClosedLinesCannotBeConfirmed)
{
    atLineWindow({entry(3, "full", 100, 100), entry(4, "down", 0, 100, 0)});
    choose(3);
    EXPECT_EQ(lastBoxText(), "服务器已满，请选择其他分线");
    choose(4);
    EXPECT_EQ(lastBoxText(), "服务器正在维护");
    EXPECT_TRUE(connects.empty());
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectLine);
}

TEST_F(ActorPageTest, TheRoadFromTheLineWindowToTheCharacterList)
{
    atLineWindow({entry(2, "two"), entry(5, "five")});
    EXPECT_EQ(timers.count(ActorPage::TimerSelectLine), 1u);
    choose(5);
    EXPECT_EQ(connects, std::vector<std::string>{"127.0.0.1:9100"});
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_ConnectLoginServer);
    EXPECT_EQ(std::string(reg.provider.getAccountName().c_str()), "five");

    fire(1034);
    ASSERT_EQ(sentIds(), std::vector<std::string>{"1/3"});
    EXPECT_EQ(reg.socket.sent[0].size(), 114u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reg.socket.sent[0][50])), "five");

    ON_CALL(reg.socket, isConnected()).WillByDefault(Return(true));
    EXPECT_CALL(reg.socket, close()).Times(::testing::AtLeast(1));
    receive(1, 4, lineReply("five", 1));
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"1/3", "1/5"}));
    EXPECT_EQ(connects.back(), "127.0.0.1:9205");
    EXPECT_EQ(LoginRoadData::instance().currentLineName, "five");

    fire(1034);
    ASSERT_EQ(reg.socket.sent.size(), 3u);
    EXPECT_EQ(reg.socket.sent[2].size(), 91u);
    EXPECT_EQ(sentIds()[2], "0/0");

    receive(0, 1, {1, 0});
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectActor);
    EXPECT_EQ(timers.count(ActorPage::TimerSelectLine), 0u);

    Bytes list{3};
    list.insert(list.end(), 2 * 86 + 10, 0); // two whole records and a piece
    receive(0, 2, list);
    EXPECT_EQ(actor->getCharacters().size(), 2u);
    EXPECT_EQ(actor->getStep(), 16);
}

TEST_F(ActorPageTest, LineRepliesOtherThanGranted)
{
    atLineWindow({entry(2, "two")});
    choose(2);
    fire(1034);
    receive(1, 4, lineReply("two", 2));
    EXPECT_EQ(lastBoxText(), "当前服务器已满，无法登录");
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectLine);
    EXPECT_EQ(connects.size(), 2u);
    EXPECT_TRUE(gui.visible("TmpSelectLine"));

    choose(2);
    fire(1034);
    receive(1, 4, lineReply("nowhere", 1));
    EXPECT_EQ(lastBoxText(), "选线失败");
    EXPECT_EQ(connects.size(), 3u);

    receive(1, 4, Bytes(71, 0));
    receive(1, 4, Bytes(73, 0));
    EXPECT_TRUE(log.saw("需求长度=72，实际长度=71"));
    EXPECT_TRUE(log.saw("需求长度=72，实际长度=73"));
}

TEST_F(ActorPageTest, AFailedConnectOnTheRoadIsShownAndEndsTheProgram)
{
    atLineWindow({entry(2, "two")});
    choose(2);
    fire(1035);
    EXPECT_EQ(lastBoxText(), "连接服务器失败");
    drainQueue();
    gui.click("PageMessageBox1/Confirm");
    EXPECT_EQ(quitsPosted(), 1);
}

TEST_F(ActorPageTest, EnterGameWaitsForTheGameWindows)
{
    ::testing::NiceMock<MockMainPlayerProvider> windows;
    ON_CALL(windows, loadAllLayouts()).WillByDefault(Return(true));
    reg.provider.services().mainPlayerProvider = &windows;
    atLineWindow({entry(2, "two")});
    actor->setSelectedIndex(1);
    actor->enterGame();
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), game);
    ASSERT_EQ(timers.count(ActorPage::TimerEnterGame), 1u);

    reg.socket.sent.clear();
    actor->onTimer(ActorPage::TimerEnterGame);
    EXPECT_TRUE(reg.socket.sent.empty());
    actor->setUiLoaded(true);
    actor->onTimer(ActorPage::TimerEnterGame);
    ASSERT_EQ(reg.socket.sent.size(), 1u);
    EXPECT_EQ(reg.socket.sent[0], (Bytes{0, 3, 1}));
    EXPECT_EQ(timers.count(ActorPage::TimerEnterGame), 0u);
}

TEST_F(ActorPageTest, WithoutTheInGameInterfaceTheGameIsEnteredAtOnce)
{
    reg.provider.services().mainPlayerProvider = nullptr;
    atLineWindow({entry(2, "two")});
    actor->enterGame();
    EXPECT_TRUE(actor->isUiLoaded());
    actor->onTimer(ActorPage::TimerEnterGame);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"0/3"});
}

TEST_F(ActorPageTest, ReconnectionRetriesTheLastLineWithoutSayingGoodbye)
{
    atLineWindow({entry(2, "two")});
    LoginRoadData::instance().currentLineName = "two";
    actor->startReconnectTimer(10000);
    EXPECT_EQ(timers[ActorPage::TimerReconnect], 10000u);
    ON_CALL(reg.socket, isConnected()).WillByDefault(Return(false));
    actor->onTimer(ActorPage::TimerReconnect);
    EXPECT_EQ(connects.back(), "127.0.0.1:9202");
    EXPECT_TRUE(reg.socket.sent.empty());

    fire(1034);
    EXPECT_FALSE(actor->isReconnecting());
    EXPECT_EQ(timers.count(ActorPage::TimerReconnect), 0u);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"0/0"});
}

TEST_F(ActorPageTest, AResumedLoginGoesStraightToTheGame)
{
    reg.provider.services().mainPlayerProvider = nullptr;
    start();
    receive(1, 1, sessionCheck(0, {entry(2, "two")}, "two"));
    receive(1, 4, lineReply("two", 1));
    EXPECT_EQ(timers.count(ActorPage::TimerResume), 1u);
    actor->onTimer(ActorPage::TimerResume);
    fire(1034);
    receive(0, 1, {1, 0});
    EXPECT_TRUE(log.saw("掉线重连，自动进入游戏页面!"));
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), game);
    const std::vector<std::string> ids = sentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "0/3"), 0);
}

TEST_F(ActorPageTest, ARefusedResumeEndsTheProgramWhenAcknowledged)
{
    reg.provider.services().mainPlayerProvider = nullptr;
    start();
    receive(1, 1, sessionCheck(0, {entry(2, "two")}, "two"));
    receive(1, 4, lineReply("two", 1));
    actor->onTimer(ActorPage::TimerResume);
    fire(1034);
    receive(0, 1, {3, 0, 'n', 'o'});
    EXPECT_EQ(lastBoxText(), "断线重连失败");
    EXPECT_FALSE(reg.provider.isDisconnected());
    drainQueue();
    gui.click("PageMessageBox1/Confirm");
    EXPECT_EQ(quitsPosted(), 1);
}

TEST_F(ActorPageTest, InGameLineListSwitchesLinesFromTheGame)
{
    atLineWindow({entry(2, "two")});
    std::int32_t current = 5;
    *reg.provider.getCurrentLine() = current;
    Bytes list{2, 0, 0, 0};
    for (const ServerLineEntry& e : {entry(5, "five"), entry(7, "seven", 1, 100, 0)})
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
        list.insert(list.end(), p, p + sizeof e);
    }
    actor->onInGameLineList(list.data(), static_cast<std::int32_t>(list.size()));
    EXPECT_FALSE(gui.visible("TmpSelectLine/OK"));
    EXPECT_TRUE(gui.visible("TmpSelectLine/ChangeLine"));
    EXPECT_TRUE(gui.visible("TmpSelectLine/Line5/Current"));
    EXPECT_TRUE(gui.visible("TmpSelectLine/Line5/Selected"));

    // In the game a line under maintenance that is not full can be asked for.
    gui.click("TmpSelectLine/Line7");
    gui.click("TmpSelectLine/ChangeLine");
    EXPECT_EQ(sentIds(), std::vector<std::string>{"2/40"});
    EXPECT_EQ(reg.socket.sent[0], (Bytes{2, 40, 2, 0, 7, 0, 0, 0}));
    EXPECT_FALSE(gui.visible("TmpSelectLine"));
}

TEST_F(ActorPageTest, ClosingTheWindowBeforeTheLineIsChosenSaysGoodbyeFirst)
{
    atLineWindow({entry(2, "two")});
    choose(2);
    ASSERT_EQ(actor->getLoginState(), ActorPage::enLoginState_ConnectLoginServer);
    EXPECT_TRUE(actor->ClientClose());
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_Error_WaitClose);
    drainQueue();
    fire(1034);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"1/7"});
    EXPECT_EQ(quitsPosted(), 1);

    // With the character list shown the window closes at once.
    receive(0, 1, {1, 0});
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectActor);
    EXPECT_FALSE(actor->ClientClose());
}

TEST_F(ActorPageTest, NoticesReplaceEachOther)
{
    atLineWindow({entry(3, "full", 100, 100)});
    for (int i = 0; i < 3; ++i)
        choose(3);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(lastBoxText(), "服务器已满，请选择其他分线");
    EXPECT_FALSE(gui.exists("PageMessageBox1"));
    // Acknowledged, the box and the shade go away.
    gui.click("PageMessageBox3/Confirm");
    EXPECT_FALSE(gui.visible("PageMessageBox3"));
    EXPECT_FALSE(gui.visible("MainPanelShade"));
    EXPECT_EQ(quitsPosted(), 0);
}
