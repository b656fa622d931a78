#include "client/core/page/PageManager.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockCore.h"

#include <gtest/gtest.h>

using ::testing::InSequence;
using ::testing::NiceMock;

namespace
{
ClientExistNumber g_running = ClientExistNone;
int g_given = 0;
ClientExistNumber takeCounter()
{
    return g_running;
}
void giveCounter()
{
    ++g_given;
}

class PageManagerTest : public ::testing::Test
{
protected:
    PageManagerTest()
    {
        g_given = 0;
        g_running = ClientExistNone;
        pages = std::make_unique<PageManager>();
        PageManager::ClientCounter counter;
        counter.take = &takeCounter;
        counter.give = &giveCounter;
        pages->setClientCounter(counter);
        PageManager::PageMakers makers;
        makers.login = [this] { return loginOwner.release(); };
        makers.actor = [this] { return actorOwner.release(); };
        makers.game = [this] { return gameOwner.release(); };
        pages->setPageMakers(makers);
    }

    // The manager owns the pages it made; the test keeps the others.
    std::unique_ptr<NiceMock<MockLoginPage>> loginOwner{new NiceMock<MockLoginPage>};
    std::unique_ptr<NiceMock<MockActorPage>> actorOwner{new NiceMock<MockActorPage>};
    std::unique_ptr<NiceMock<MockGamePage>> gameOwner{new NiceMock<MockGamePage>};
    NiceMock<MockLoginPage>* login = loginOwner.get();
    NiceMock<MockActorPage>* actor = actorOwner.get();
    NiceMock<MockGamePage>* game = gameOwner.get();
    std::unique_ptr<PageManager> pages;
};
} // namespace

TEST_F(PageManagerTest, InitPreparesThePagesAndEntersTheLogInPage)
{
    {
        InSequence order;
        EXPECT_CALL(*login, setInstanceAllowed(true));
        EXPECT_CALL(*actor, loadLayouts());
        EXPECT_CALL(*game, loadScript());
        EXPECT_CALL(*login, loadScript());
        EXPECT_CALL(*login, subscribeForm());
        EXPECT_CALL(*login, enter());
    }
    EXPECT_TRUE(pages->init());
    EXPECT_EQ(pages->getCurrentPage(), login);
    EXPECT_EQ(pages->findPage(1), actor);
    EXPECT_EQ(pages->findPage(5), nullptr);
}

TEST_F(PageManagerTest, TwoRunningClientsForbidTheLogIn)
{
    const struct
    {
        ClientExistNumber running;
        bool allowed;
    } cases[] = {{ClientExistTwo, false}, {ClientExistThree, true}, {ClientExistOne, true}};
    for (const auto& c : cases)
    {
        PageManager manager;
        PageManager::ClientCounter counter;
        counter.take = &takeCounter;
        counter.give = &giveCounter;
        manager.setClientCounter(counter);
        auto* page = new NiceMock<MockLoginPage>;
        PageManager::PageMakers makers;
        makers.login = [page] { return page; };
        manager.setPageMakers(makers);
        g_running = c.running;
        EXPECT_CALL(*page, setInstanceAllowed(c.allowed));
        manager.init();
    }
    // Each manager gave the counter back once.
    EXPECT_EQ(g_given, 3);
}

TEST_F(PageManagerTest, SwitchingLeavesTheOldPageBeforeEnteringTheNew)
{
    pages->init();
    EXPECT_CALL(*login, leave()).Times(0);
    EXPECT_CALL(*login, enter()).Times(0);
    pages->switchTo(0);
    ::testing::Mock::VerifyAndClearExpectations(login);

    {
        InSequence order;
        EXPECT_CALL(*login, leave());
        EXPECT_CALL(*game, enter());
    }
    pages->switchTo(2);
    EXPECT_EQ(pages->getCurrentPage(), game);
}

TEST_F(PageManagerTest, AnUnknownPageIdChangesNothing)
{
    pages->init();
    LineRecorder log;
    EXPECT_CALL(*login, leave()).Times(0);
    pages->switchTo(7);
    EXPECT_EQ(pages->getCurrentPage(), login);
    EXPECT_TRUE(log.saw("[PageManager::switchTo]no page 7"));
}

TEST_F(PageManagerTest, GivesTheCounterBackOnceWhenItGoes)
{
    pages->init();
    pages.reset();
    EXPECT_EQ(g_given, 1);
}

TEST_F(PageManagerTest, APageNotBuiltYetIsLoggedAndLeftOut)
{
    actorOwner.reset();
    LineRecorder log;
    pages->init();
    EXPECT_TRUE(log.saw("[PageManager::init]no character page"));
    EXPECT_EQ(pages->findPage(1), nullptr);
    EXPECT_EQ(pages->getCurrentPage(), login);
}
