#include "engine/core/slot/CommandProcesser.h"
#include "engine/core/slot/ICommandListener.h"
#include "engine/core/slot/IDownloadMessageManager.h"
#include "engine/core/slot/IDownloaderServer.h"
#include "engine/core/slot/INamedPipe.h"
#include "engine/core/slot/MessageEvent.h"
#include "engine/core/slot/SlotFunctorBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Ogre;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace
{
class MockManager : public IDownloadMessageManager
{
public:
    MOCK_METHOD(Connection, subscribe, (EnumMessageID, const SlotSubscriber&), (override));
    MOCK_METHOD(bool, readMessage, (INamedPipe&, DownloadMessage*&), (override));
    MOCK_METHOD(void, fireMessage, (DownloadMessage&), (override));
};

class MockPipe : public INamedPipe
{
public:
    MOCK_METHOD(std::int64_t, readBytes, (void*, std::size_t), (override));
    MOCK_METHOD(std::int64_t, writeBytes, (const void*, std::size_t), (override));
    MOCK_METHOD(void, close, (), (override));
};

class MockListener : public ICommandListener
{
public:
    MOCK_METHOD(bool, isLauncherSignalled, (), (const, override));
    MOCK_METHOD(bool, broadcast, (DownloadMessage&), (override));
    MOCK_METHOD(void, processerFinished, (CommandProcesser*), (override));
};

class MockServer : public IDownloaderServer
{
public:
    MOCK_METHOD(int, busyClientCount, (), (override));
    MOCK_METHOD(void, startLauncher, (), (override));
    MOCK_METHOD(void, onNoClients, (), (override));
};

// The start-the-launcher event of a manager, shared by the processors.
class CommandProcesserTest : public ::testing::Test
{
protected:
    CommandProcesserTest()
    {
        ON_CALL(manager, subscribe(MSG_MessageStartLauncher, _))
            .WillByDefault(Invoke([this](EnumMessageID, const SlotSubscriber& s) { return event.subscribe(s); }));
        ON_CALL(manager, fireMessage(_)).WillByDefault(Invoke([this](DownloadMessage& m) { event.fire(m); }));
    }

    MessageEvent event;
    NiceMock<MockManager> manager;
    NiceMock<MockPipe> input;
    NiceMock<MockPipe> output;
    NiceMock<MockListener> listener;
    NiceMock<MockServer> server;
};

TEST_F(CommandProcesserTest, DestroyedWithoutRunningDisconnectsItsSubscription)
{
    {
        CommandProcesser processer(&listener, &manager, &input, &output, &server);
        EXPECT_EQ(processer.getConnectionCount(), 1u);
        EXPECT_EQ(event.getSubscriberCount(), 1u);
    }
    EXPECT_EQ(event.getSubscriberCount(), 0u);
}

TEST_F(CommandProcesserTest, StartSignalStartsTheLauncherOnlyWhileClientsAreServed)
{
    CommandProcesser processer(&listener, &manager, &input, &output, &server);
    SomeMessage::MessageStartLauncher message;

    EXPECT_CALL(server, busyClientCount()).WillOnce(Return(1)).WillOnce(Return(0));
    EXPECT_CALL(server, startLauncher()).Times(1);
    EXPECT_CALL(server, onNoClients()).Times(1);
    event.fire(message);
    event.fire(message);
    EXPECT_EQ(message.handled, 2u);
}

TEST_F(CommandProcesserTest, RunPassesOnAnEarlierSignalFiresMessagesAndReportsItsEnd)
{
    auto* processer = new CommandProcesser(&listener, &manager, &input, &output, &server);
    EXPECT_CALL(listener, isLauncherSignalled()).WillOnce(Return(true));
    EXPECT_CALL(listener, broadcast(_)).WillOnce(Invoke([](DownloadMessage& m) {
        EXPECT_EQ(m.getMessageID(), MSG_MessageStartLauncher);
        EXPECT_EQ(m.handled, 0u);
        return true;
    }));
    // Nothing yet, then one message, then the pipe fails.
    EXPECT_CALL(manager, readMessage(_, _))
        .WillOnce(DoAll(SetArgReferee<1>(nullptr), Return(true)))
        .WillOnce(Invoke([](INamedPipe&, DownloadMessage*& m) {
            m = new SomeMessage::MessageStartLauncher;
            return true;
        }))
        .WillOnce(Return(false));
    EXPECT_CALL(server, busyClientCount()).WillOnce(Return(0));
    EXPECT_CALL(server, onNoClients()).Times(1);
    EXPECT_CALL(listener, processerFinished(processer)).WillOnce(Invoke([](CommandProcesser* p) {
        p->stop();
        delete p;
    }));
    EXPECT_CALL(input, close()).Times(1);
    EXPECT_CALL(output, close()).Times(1);
    processer->run();
    EXPECT_EQ(event.getSubscriberCount(), 0u);
}

TEST_F(CommandProcesserTest, StoppedProcessorReadsNothing)
{
    CommandProcesser processer(nullptr, &manager, &input, &output, &server);
    processer.stop();
    EXPECT_TRUE(processer.isStopped());
    EXPECT_CALL(manager, readMessage(_, _)).Times(0);
    processer.run();
}

TEST_F(CommandProcesserTest, SubscriptionRefusedByTheManagerIsKeptEmpty)
{
    EXPECT_CALL(manager, subscribe(_, _)).WillOnce(Invoke([](EnumMessageID, const SlotSubscriber& s) {
        delete s.functor; // a kind without an event
        return Connection();
    }));
    CommandProcesser processer(&listener, &manager, &input, &output, &server);
    EXPECT_EQ(processer.getConnectionCount(), 1u);
}
} // namespace
