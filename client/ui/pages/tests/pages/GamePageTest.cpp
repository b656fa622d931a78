#include "PageFixture.h"

#include "tessel/msgserver/IMsgHandler.h"
#include "tessel/msgserver/MsgServer.h"

using ::testing::_;
using ::testing::Return;

class GamePageTest : public PageFixture
{
protected:
    void inGame()
    {
        reg.provider.services().mainPlayerProvider = nullptr;
        start();
        reg.provider.getPageManager()->switchTo(PageGame);
        reg.socket.sent.clear();
    }
};

TEST_F(GamePageTest, ReselectRequestIsSentOnceUntilAnswered)
{
    inGame();
    game->onQuitRequest();
    game->onQuitRequest();
    EXPECT_EQ(sentIds(), std::vector<std::string>{"0/23"});

    // A reply of two bytes is only logged.
    const Bytes two{1, 1};
    game->onReselectReply(two.data(), 2);
    EXPECT_TRUE(log.saw("需求长度=1，实际长度=2"));
    EXPECT_TRUE(game->isReselectPending());

    const Bytes no{0};
    game->onReselectReply(no.data(), 1);
    game->onQuitRequest();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"0/23", "0/23"}));
}

TEST_F(GamePageTest, AcceptedReselectGoesBackToTheCharacterList)
{
    inGame();
    game->onQuitRequest();
    EXPECT_CALL(reg.settings, toggleInterface()).Times(1);
    const Bytes yes{1};
    game->onReselectReply(yes.data(), 1);
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    EXPECT_EQ(actor->getLoginState(), ActorPage::enLoginState_SelectActor);
    EXPECT_FALSE(gui.visible("TmpSelectLine"));
    // Coming back into the game toggles the settings once more.
    ::testing::Mock::VerifyAndClearExpectations(&reg.settings);
    EXPECT_CALL(reg.settings, toggleInterface()).Times(1);
    reg.provider.getPageManager()->switchTo(PageGame);
    EXPECT_FALSE(game->isReselectPending());
}

TEST_F(GamePageTest, LostConnectionStartsTheReconnection)
{
    inGame();
    EXPECT_TRUE(gui.exists("TmpTestWeather"));
    fire(1037);
    EXPECT_TRUE(reg.provider.isDisconnected());
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    EXPECT_EQ(timers[ActorPage::TimerReconnect], 10000u);
    EXPECT_FALSE(gui.exists("TmpTestWeather"));
}

TEST_F(GamePageTest, DuplicateLoginEndsTheSessionForGood)
{
    inGame();
    EXPECT_CALL(reg.socket, close()).Times(1);
    Bytes address(20, 'x');
    std::memcpy(address.data(), "10.0.0.9", 9);
    game->onDuplicateLogin(address.data(), static_cast<std::int32_t>(address.size()));
    EXPECT_EQ(lastBoxText(), "该帐号已在别处登录，登录IP为10.0.0.9");
    fire(1037);
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), game);
    EXPECT_EQ(timers.count(ActorPage::TimerReconnect), 0u);

    // Acknowledging the box quits and tells the server.
    drainQueue();
    gui.click("PageMessageBox1/Confirm");
    EXPECT_EQ(quitsPosted(), 1);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"0/20"});
}

TEST_F(GamePageTest, ShortDuplicateLoginIsOnlyLogged)
{
    inGame();
    const Bytes address(15, 'x');
    game->onDuplicateLogin(address.data(), 15);
    EXPECT_TRUE(log.saw("长度为15，至少需要16字节"));
    EXPECT_FALSE(game->isQuitting());
}

TEST_F(GamePageTest, PacketsGoToTheModuleHandlers)
{
    struct Handler : Tessel::IMsgHandler
    {
        std::uint8_t getModuleId() override { return 7; }
        std::int32_t handle(std::uint32_t, std::uint8_t sub, const void*, std::int32_t len) override
        {
            seen.push_back(sub * 1000 + len);
            return 0;
        }
        std::vector<int> seen;
    } handler;
    reg.provider.getMsgHandlerTable()->registerHandle(&handler);
    inGame();
    receive(7, 4, {1, 2, 3});
    fire(1036, {7});
    EXPECT_EQ(handler.seen, std::vector<int>{4003});
    reg.provider.getMsgHandlerTable()->unregisterHandle(&handler);
}
