#include "../mocks/ByteWriter.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/msghandler/ReceivedMsgDispatcher.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::_;
using ::testing::ElementsAreArray;
using ::testing::NiceMock;

namespace
{
class MockMsgHandler : public Tessel::IMsgHandler
{
public:
    MOCK_METHOD(std::uint8_t, getModuleId, (), (override));
    MOCK_METHOD(std::int32_t, handle,
                (std::uint32_t ctx, std::uint8_t subId, const void* data, std::int32_t length), (override));
};

// What the entity's own message server receives.
struct EntityMessages : Tessel::ObjectHandleBase<EntityMessages>
{
    std::vector<std::pair<std::uint32_t, Bytes>> received;
    std::int32_t onMessage(std::uint32_t subId, const void* data, std::int32_t length)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        received.emplace_back(subId, Bytes(bytes, bytes + length));
        return 0;
    }
    void listen(Tessel::ClientMsgServer& server, std::uint32_t subId)
    {
        Tessel::ClientMsgServerDelegatePtr holder(
            new Tessel::ClientMsgServerDelegateTemplate<EntityMessages>(&EntityMessages::onMessage, this));
        server.subscribe(subId, &holder);
    }
};

Bytes bytesOf(const void* data, std::int32_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return Bytes(bytes, bytes + length);
}

class RoutingTest : public ::testing::Test
{
protected:
    RoutingTest() : dispatcher(*r.provider.getMsgHandlerTable())
    {
        r.provider.registerMsgHandlers();
        dispatcher.subscribe(*r.provider.getClientMsgServer());
    }
    void receive(const Bytes& packet)
    {
        r.provider.getClientMsgServer()->fire(ReceivedMsgDispatcher::ReceivedPacketMsg, packet.data(),
                                              static_cast<std::int32_t>(packet.size()));
    }

    MockedRegistry r;
    ReceivedMsgDispatcher dispatcher;
};
} // namespace

TEST(ReceivedMsgDispatcher, APacketReachesTheHandlerOfItsModule)
{
    Tessel::MsgServer table;
    Tessel::ClientMsgServer messages;
    NiceMock<MockMsgHandler> handler;
    ON_CALL(handler, getModuleId()).WillByDefault(::testing::Return(57));
    table.registerHandle(&handler);
    ReceivedMsgDispatcher dispatcher(table);
    dispatcher.subscribe(messages);

    const Bytes packet = {57, 9, 0xAA, 0xBB, 0xCC};
    Bytes rest;
    EXPECT_CALL(handler, handle(0u, 9, _, 3))
        .WillOnce(
            [&](std::uint32_t, std::uint8_t, const void* d, std::int32_t n)
            {
                rest = bytesOf(d, n);
                return 0;
            });
    messages.fire(1036, packet.data(), static_cast<std::int32_t>(packet.size()));
    EXPECT_EQ(rest, (Bytes{0xAA, 0xBB, 0xCC}));

    LineRecorder log;
    const Bytes unknown = {58, 1, 0};
    messages.fire(1036, unknown.data(), 3);
    EXPECT_TRUE(log.saw("no handler of module 58, sub id 1 dropped"));
    const Bytes tooShort = {57};
    messages.fire(1036, tooShort.data(), 1);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=2，实际长度=1."));

    dispatcher.unsubscribe(messages);
    EXPECT_CALL(handler, handle(_, _, _, _)).Times(0);
    messages.fire(1036, packet.data(), static_cast<std::int32_t>(packet.size()));
}

TEST_F(RoutingTest, AnEntityMessageReachesTheEntitysOwnServerUnderItsSubId)
{
    MockEntity* npc = r.announce(2, 0x00500031);
    ASSERT_NE(npc, nullptr);
    EntityMessages messages;
    messages.listen(npc->messages, 18);

    receive({2, 18, 0x31, 0x00, 0x50, 0x00, 7, 8});
    ASSERT_EQ(messages.received.size(), 1u);
    EXPECT_EQ(messages.received[0].first, 18u);
    EXPECT_EQ(messages.received[0].second, (Bytes{7, 8}));

    // Module 8 routes the same way.
    receive({8, 18, 0x31, 0x00, 0x50, 0x00, 9});
    EXPECT_EQ(messages.received.size(), 2u);

    LineRecorder log;
    receive({2, 18, 0x31, 0x00, 0x60, 0x00, 7});
    EXPECT_TRUE(log.saw("no entity 6291505, sub id 18 dropped"));
    receive({2, 18, 0x31, 0x00, 0x50});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=4，实际长度=3."));
    EXPECT_EQ(messages.received.size(), 2u);
}

TEST_F(RoutingTest, ChatAndAuctionGetThePayloadAfterItsHeadField)
{
    const Bytes chatPacket = {3, 5, 1, 2, 3, 4, 'h', 'i'};
    Bytes seen;
    EXPECT_CALL(r.chat, handleMessage(5, _, 2))
        .WillOnce([&](std::uint8_t, const void* d, std::int32_t n) { seen = bytesOf(d, n); });
    receive(chatPacket);
    EXPECT_EQ(seen, (Bytes{'h', 'i'}));

    EXPECT_CALL(r.auction, onMessage(16, _, 0)).WillOnce(::testing::Return(true));
    receive({11, 16, 1, 2, 3, 4});

    LineRecorder log;
    EXPECT_CALL(r.auction, onMessage(_, _, _)).Times(0);
    receive({11, 16, 1, 2, 3});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=4，实际长度=3."));
}

TEST_F(RoutingTest, MiniGameMessagesGoToTheEntityTheyName)
{
    NiceMock<MockSmallGameSys> games;
    r.onNewEntity = [&](MockEntity& e) { e.systems.push_back(&games); };
    ASSERT_NE(r.announce(1, 0x00100041), nullptr);

    const Bytes packet = {19, 2, 5, 0, 0, 0, 0x41, 0x00, 0x10, 0x00, 9};
    EXPECT_CALL(games, onMessage(2, _, 9))
        .WillOnce([&](std::uint8_t, const void* d, std::int32_t n)
                  { EXPECT_EQ(bytesOf(d, n), Bytes(packet.begin() + 2, packet.end())); });
    receive(packet);

    // Sub id 4 names no entity; a short sub-1 message is refused.
    receive({19, 4, 5, 0, 0, 0, 0x41, 0x00, 0x10, 0x00});
    LineRecorder log;
    receive({19, 1, 5, 0, 0, 0, 0x41});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=8，实际长度=5."));
}

TEST_F(RoutingTest, MarriageAndPetTradeGoToTheMainPlayersSystems)
{
    NiceMock<MockMarriageSystem> marriage;
    NiceMock<MockPetTradeCenterSystem> petTrade;
    EXPECT_CALL(marriage, handleMessage(_, _, _, _)).Times(0);
    receive({23, 1, 0});

    r.onNewEntity = [&](MockEntity& e)
    {
        e.systems.push_back(&marriage);
        e.systems.push_back(&petTrade);
    };
    ASSERT_NE(r.announce(1, 0x00100001, true), nullptr);
    ::testing::Mock::VerifyAndClearExpectations(&marriage);
    EXPECT_CALL(marriage, handleMessage(0u, 1, _, 1));
    receive({23, 1, 0});
    EXPECT_CALL(petTrade, onMessage(6, _, 2));
    receive({33, 6, 1, 2});
}

TEST_F(RoutingTest, RegisteringTheHandlersTwiceKeepsTheFirstSet)
{
    LineRecorder log;
    r.provider.registerMsgHandlers();
    int refused = 0;
    for (const std::string& line : log.lines)
        refused += line.find("已经注册") != std::string::npos;
    EXPECT_EQ(refused, 10);
    for (std::uint8_t module : {0, 2, 3, 8, 11, 12, 13, 19, 23, 33})
        EXPECT_NE(r.provider.getMsgHandlerTable()->getHandler(module), nullptr) << int(module);
}
