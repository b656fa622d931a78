#include "PageFixture.h"

using ::testing::_;

class LoginPageTest : public PageFixture
{
};

TEST_F(LoginPageTest, StartedByTheLauncherConnectsAndSendsTheTicket)
{
    gui.setText("TmpCreateActor/NameEdit", "12ab");
    start();
    ASSERT_EQ(connects, std::vector<std::string>{"127.0.0.1:9100"});
    EXPECT_FALSE(gui.visible("TmpCreateActor/submit"));

    fire(1034);
    ASSERT_EQ(sentIds(), (std::vector<std::string>{"1/0", "1/0"}));
    const Bytes& part1 = reg.socket.sent[1];
    EXPECT_EQ(Bytes(part1.end() - 10, part1.end()),
              (Bytes{0x0C, 0x00, 0x00, 0x00, 0x31, 0x2E, 0x30, 0x2E, 0x33, 0x00}));
}

TEST_F(LoginPageTest, StartedByHandWaitsForTheForm)
{
    writeFile("/client/config/Game.ini", "[userLancher]\nvalue=0\n");
    start();
    EXPECT_TRUE(connects.empty());
    EXPECT_TRUE(gui.visible("TmpCreateActor/submit"));

    // An empty account: the form says so and the box ends the program.
    gui.click("TmpCreateActor/submit");
    EXPECT_EQ(gui.text("TmpMessageBoxText"), "请输入角色名字");
    EXPECT_TRUE(connects.empty());
    gui.click("TmpMessageBoxBtnOK");
    EXPECT_EQ(quitsPosted(), 1);

    gui.setText("TmpCreateActor/NameEdit", "12345");
    gui.click("TmpCreateActor/submit");
    EXPECT_EQ(connects.size(), 1u);
}

TEST_F(LoginPageTest, RefusalsShowTheirText)
{
    const struct
    {
        std::uint8_t sub;
        Bytes payload;
        const char* text;
    } cases[] = {
        {9, {}, "请重启游戏，更新后再尝试"},
        {6, {}, "超时选择分线服，请重新登录..."},
        {1, sessionCheck(1, {}), "状态异常，请重新登录"},
        {1, sessionCheck(2, {}), "账号已在线"},
        {1, sessionCheck(7, {}), "登陆失败"},
    };
    start();
    for (const auto& c : cases)
    {
        gui.setText("TmpMessageBoxText", "");
        EXPECT_CALL(reg.socket, close()).Times(1);
        receive(1, c.sub, c.payload);
        EXPECT_EQ(gui.text("TmpMessageBoxText"), c.text);
        EXPECT_EQ(gui.wins["TmpMessageBoxText"].props["HorzFormatting"], "HorzCentred");
        EXPECT_TRUE(gui.visible("TmpMessageBox"));
        ::testing::Mock::VerifyAndClearExpectations(&reg.socket);
    }
}

TEST_F(LoginPageTest, NoVersionFileClosesAndAsksForARestart)
{
    std::filesystem::remove(folder.path() + "/config/version.ini");
    start();
    EXPECT_CALL(reg.socket, close()).Times(1);
    fire(1034);
    EXPECT_TRUE(reg.socket.sent.empty());
    EXPECT_TRUE(log.saw("没有配置文件version.ini"));
    EXPECT_EQ(gui.text("TmpMessageBoxText"), "请重启游戏，更新后再尝试");
}

TEST_F(LoginPageTest, AcceptedSessionKeepsTheLinesAndMovesOn)
{
    start();
    receive(1, 1, sessionCheck(0, {entry(2, "two"), entry(5, "five")}));
    EXPECT_EQ(LoginRoadData::instance().lines.size(), 2u);
    EXPECT_EQ(LoginRoadData::instance().session.keyId, 0x21);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"1/2"});
    EXPECT_FALSE(reg.provider.isDisconnected());
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    // The key id stays out of the log.
    EXPECT_TRUE(log.saw("m_keyID[****0033]"));
}

TEST_F(LoginPageTest, SessionOnALineResumesWithoutChoosing)
{
    start();
    receive(1, 1, sessionCheck(0, {entry(2, "two")}, "two"));
    EXPECT_TRUE(reg.socket.sent.empty());
    EXPECT_TRUE(reg.provider.isDisconnected());
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    // A resuming character page shows nothing.
    EXPECT_FALSE(gui.visible("TmpSelectLine"));
}

TEST_F(LoginPageTest, OtherModulesAndShortSessionChecksAreDropped)
{
    start();
    receive(2, 1, sessionCheck(0, {}));
    receive(1, 1, Bytes(112, 0));
    EXPECT_TRUE(log.saw("数据长度不正确，长度为112，至少需要113字节。"));
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), login);
}

TEST_F(LoginPageTest, ExtraDataIsKeptForTheLineLogin)
{
    start();
    Bytes extra(37, 0);
    for (int i = 0; i < 16; ++i)
        extra[i] = static_cast<std::uint8_t>('a' + i);
    extra[36] = 9;
    receive(1, 8, extra);
    EXPECT_EQ(std::memcmp(reg.provider.getClientAddress(), "abcdefghijklmnop", 16), 0);
    EXPECT_EQ(reg.provider.getLoginReplyFlag(), 9);
}
