#include "tessel/msgserver/MsgServer.h"
#include "../event/LogCapture.h"
#include "tessel/msgserver/MessageId.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace Tessel;
using ::testing::_;
using ::testing::Return;

namespace
{
class MockHandler : public IMsgHandler
{
public:
    explicit MockHandler(std::uint8_t id) { ON_CALL(*this, getModuleId()).WillByDefault(Return(id)); }
    MOCK_METHOD(std::uint8_t, getModuleId, (), (override));
    MOCK_METHOD(std::int32_t, handle, (std::uint32_t, std::uint8_t, const void*, std::int32_t), (override));
};
using NiceHandler = ::testing::NiceMock<MockHandler>;
} // namespace

TEST(MsgServer, RegistrationFillsEachModuleOnce)
{
    MsgServer server;
    NiceHandler first(0), last(255), region(12), secondRegion(12);
    EXPECT_TRUE(server.registerHandle(&first));
    EXPECT_TRUE(server.registerHandle(&last));
    EXPECT_TRUE(server.registerHandle(&region));
    LogCapture log;
    EXPECT_FALSE(server.registerHandle(&secondRegion));
    EXPECT_EQ(log.count("消息ＩＤ:12已经注册"), 1);
    EXPECT_EQ(server.getHandler(12), &region);
    // Unregistering frees the id whichever handler held it.
    server.unregisterHandle(&secondRegion);
    EXPECT_EQ(server.getHandler(12), nullptr);
    EXPECT_TRUE(server.registerHandle(&secondRegion));
}

TEST(MsgServer, DispatchPassesTheSubIdAndTheRestOfThePayload)
{
    MsgServer server;
    NiceHandler chat(3);
    server.registerHandle(&chat);

    // A received packet: message id (module 3, sub 16), then a 4-byte field.
    std::uint8_t packet[16];
    oStreambuffer out(packet, sizeof(packet));
    out << MessageId{3, 16}.toWord() << std::int32_t(-5);
    ASSERT_TRUE(out.good());

    iStreambuffer in(packet, out.pos());
    MessageId id;
    in >> id;
    ASSERT_TRUE(in.good());
    EXPECT_CALL(chat, handle(0u, 16, in.rest(), 4)).WillOnce(Return(9));
    EXPECT_EQ(server.dispatch(0, id.moduleId, id.subId, in.rest(), std::int32_t(in.remaining())), 9);
}

TEST(MsgServer, OutOfRangeAndFreeModulesAreDropped)
{
    MsgServer server;
    NiceHandler low(0);
    server.registerHandle(&low);
    LogCapture log;
    EXPECT_CALL(low, handle(_, _, _, _)).Times(0);
    EXPECT_EQ(server.dispatch(0, 256, 1, nullptr, 0), 0);
    EXPECT_EQ(log.count("消息ＩＤ:256　错误"), 1);
    EXPECT_EQ(server.dispatch(0, 7, 1, nullptr, 0), 0);
    EXPECT_EQ(log.total(), 1);
    ::testing::Mock::VerifyAndClearExpectations(&low);

    // A negative id is not above 255: its low 8 bits choose the handler.
    NiceHandler top(255);
    server.registerHandle(&top);
    EXPECT_CALL(top, handle(0u, 2, nullptr, 0)).WillOnce(Return(1));
    EXPECT_EQ(server.dispatch(0, -1, 2, nullptr, 0), 1);
}

TEST(MessageId, WordLayout)
{
    EXPECT_EQ(MessageId::fromWord(0x1000).moduleId, 0);
    EXPECT_EQ(MessageId::fromWord(0x1000).subId, 16);
    EXPECT_EQ(MessageId::fromWord(0x4e02).moduleId, 2);
    EXPECT_EQ(MessageId::fromWord(0x4e02).subId, 78);
    const MessageId id{2, 78};
    std::uint8_t bytes[2];
    std::memcpy(bytes, &id, 2);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 78);
    EXPECT_EQ(id.toWord(), 0x4e02);
}
