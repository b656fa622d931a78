#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

using ::testing::NiceMock;
using ::testing::Return;

namespace
{
struct EventRecorder : Tessel::ObjectHandleBase<EventRecorder>
{
    std::vector<std::vector<std::uint32_t>> calls;
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        const auto* words = static_cast<const std::uint32_t*>(args->data);
        calls.emplace_back(words, words + args->size / 4);
        return 0;
    }
    void listen(Tessel::EventServer& server, std::uint32_t id)
    {
        Tessel::EventServerDelegatePtr holder(
            new Tessel::EventServerDelegateTemplate<EventRecorder>(&EventRecorder::onEvent, this));
        server.subscribe(id, &holder);
    }
};

ReceivedPacket packetOf(std::uint8_t value)
{
    ReceivedPacket packet;
    packet.data = new std::uint8_t[1]{value};
    packet.length = 1;
    return packet;
}
} // namespace

TEST(GlobalProvider, OnlyTheNewestPathRequestWaits)
{
    GlobalProvider provider;
    PathRequest first;
    first.toX = 1;
    PathRequest second;
    second.toX = 2;
    second.firstPoint = 4;
    provider.pushPathRequest(first);
    provider.pushPathRequest(second);

    PathRequest taken;
    std::thread worker([&] { ASSERT_TRUE(provider.popPathRequest(taken)); });
    worker.join();
    EXPECT_EQ(taken.toX, 2);
    EXPECT_EQ(taken.firstPoint, 4);
    EXPECT_FALSE(provider.popPathRequest(taken));
}

TEST(GlobalProvider, ReceivedPacketsPopInTheOrderPushedAcrossThreads)
{
    GlobalProvider provider;
    std::thread producer(
        [&]
        {
            for (std::uint8_t i = 1; i <= 3; ++i)
                provider.pushReceivedPacket(packetOf(i));
        });
    producer.join();

    for (std::uint8_t expected = 1; expected <= 3; ++expected)
    {
        ReceivedPacket packet;
        ASSERT_TRUE(provider.popReceivedPacket(packet));
        ASSERT_EQ(packet.length, 1u);
        EXPECT_EQ(packet.data[0], expected);
        delete[] packet.data;
    }
    ReceivedPacket none;
    EXPECT_FALSE(provider.popReceivedPacket(none));
}

TEST(GlobalProvider, ReceivedPacketsKeepTheirOrderWhileBeingTaken)
{
    GlobalProvider provider;
    const int count = 2000;
    std::thread producer(
        [&]
        {
            for (int i = 0; i < count; ++i)
                provider.pushReceivedPacket(packetOf(static_cast<std::uint8_t>(i)));
        });
    int taken = 0;
    while (taken < count)
    {
        ReceivedPacket packet;
        if (!provider.popReceivedPacket(packet))
            continue;
        EXPECT_EQ(packet.data[0], static_cast<std::uint8_t>(taken));
        delete[] packet.data;
        ++taken;
    }
    producer.join();
}

TEST(GlobalProvider, HasIllegalChar)
{
    GlobalProvider provider;
    const struct
    {
        const char* text;
        std::int32_t length;
        bool illegal;
    } cases[] = {
        {"abc", 3, false},  {"a_b", 3, true},   {"a b", 3, true}, {"中文名字", 8, false}, {"abc", 0, true},
        {nullptr, 3, true}, {"a\x7f", 2, true}, {"<b>", 3, true}, {"a\tb", 3, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(provider.hasIllegalChar(c.text, c.length), c.illegal) << (c.text ? c.text : "(null)");
}

TEST(GlobalProvider, OnlineSecondsCountFromTheMomentTheMainPlayerWasSet)
{
    MockedRegistry r;
    std::uint32_t now = 0xFFFFF000u;
    r.provider.setTickSource([&] { return now; });
    EXPECT_EQ(r.provider.getOnlineSeconds(), 0);
    EXPECT_EQ(r.provider.getMainPlayerId(), 0);

    MockEntity* player = r.announce(1, 0x00100007, true);
    ASSERT_NE(player, nullptr);
    player->props[236] = 100;
    now += 5500; // across the wrap of the tick count
    EXPECT_EQ(r.provider.getOnlineSeconds(), 105);
    EXPECT_EQ(r.provider.getMainPlayerId(), 0x00100007);

    player->props[18] = 20;
    EXPECT_FALSE(r.provider.isMainPlayerAbove20());
    player->props[18] = 21;
    EXPECT_TRUE(r.provider.isMainPlayerAbove20());
}

TEST(GlobalProvider, SelectingAStaleHandleClearsTheSelectionAndStillReportsIt)
{
    MockedRegistry r;
    NiceMock<MockGameLiving> view;
    r.onNewEntity = [&](MockEntity& e) { e.view = &view; };
    ASSERT_NE(r.announce(2, 0x00100003), nullptr);
    EventRecorder changes;
    changes.listen(*r.provider.getEventServer(), CLIENT_EVENTID_GLOBAL_TARGET_ENTITY_CHANGE);

    EXPECT_CALL(view, setSelected(true));
    r.provider.setSelectedEntity(0x00100003);
    EXPECT_EQ(r.provider.getSelectedEntity(), 0x00100003u);

    const std::uint32_t stale = 0x00200003;
    EXPECT_CALL(view, setSelected(false));
    r.provider.setSelectedEntity(stale);
    EXPECT_EQ(r.provider.getSelectedEntity(), 0u);
    ASSERT_EQ(changes.calls.size(), 2u);
    EXPECT_EQ(changes.calls[1], (std::vector<std::uint32_t>{0x00100003, stale}));

    // The same handle again changes nothing and fires nothing.
    r.provider.setSelectedEntity(0);
    EXPECT_EQ(changes.calls.size(), 2u);
}

TEST(GlobalProvider, SharedValuesStartAsTheClientExpects)
{
    GlobalProvider provider;
    EXPECT_STREQ(provider.getClientAddress(), "127.0.0.1");
    EXPECT_STREQ(provider.getMacText(), "ff-ee-ff-cc");
    EXPECT_EQ(provider.getLoginReplyFlag(), 1);
    EXPECT_EQ(provider.getLoginState(), 0);
    EXPECT_FALSE(provider.isRunning());
    EXPECT_TRUE(provider.isStopped());
    EXPECT_EQ(provider.getClientSocket(), &provider.clientSocket());

    char mac[20] = "00-11-22-33-44-55";
    provider.setMacText(mac);
    EXPECT_STREQ(provider.getMacText(), "00-11-22-33-44-55");
    EXPECT_EQ(sizeof(LaunchInfo), 10u);
}

TEST(GlobalProvider, ServicesNotStartedAnswerNullAndCallersLog)
{
    GlobalProvider provider;
    // The game scene is the registry's own member.
    EXPECT_NE(provider.getGameScene(), nullptr);
    EXPECT_EQ(provider.getItemManager(), nullptr);
    LineRecorder log;
    provider.bindShopTipWindows();
    EXPECT_TRUE(log.saw("[GlobalProvider::bindShopTipWindows]no GUI"));
    EXPECT_FALSE(provider.startWorld3d(1));
    EXPECT_FALSE(provider.startDeadNpcRemoval());
}

TEST(GlobalProvider, HidesTheShopTipWindows)
{
    MockedRegistry r;
    EXPECT_CALL(r.gui, setVisible(::testing::StrEq("MissionGuid/Detail/Detail/Guild"), false));
    EXPECT_CALL(r.gui, setVisible(::testing::StrEq("NPCShop/ItemBackImg1/ShopTips1"), false));
    EXPECT_CALL(r.gui, setVisible(::testing::StrEq("NPCShop/ItemBackImg1/ShopTips2"), false));
    r.provider.bindShopTipWindows();
}

TEST(GlobalProvider, StartsTheWorldInTheWindow)
{
    MockedRegistry r;
    EXPECT_CALL(r.world, init(7u))
        .WillOnce(Return(0))
        .WillOnce(Return(static_cast<std::int32_t>(0x80004005)));
    EXPECT_TRUE(r.provider.startWorld3d(7));
    EXPECT_FALSE(r.provider.startWorld3d(7));
}
