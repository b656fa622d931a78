#include "engine/core/slot/FreeFunctionSlot.h"
#include "engine/core/slot/MemberFunctionSlot.h"
#include "engine/core/slot/MessageEvent.h"

#include "engine/core/slot/DownloadMessage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Ogre;

namespace
{
class Recorder
{
public:
    bool onA(DownloadMessage&)
    {
        calls += "a";
        return true;
    }
    bool onB(DownloadMessage&)
    {
        calls += "b";
        return false;
    }
    bool onC(DownloadMessage&)
    {
        calls += "c";
        return true;
    }
    std::string calls;
};

// Counts its own destructions, to see a functor deleted exactly once.
class CountedSlot : public SlotFunctorBase
{
public:
    explicit CountedSlot(int* deletions) : mDeletions(deletions) {}
    ~CountedSlot() override { ++*mDeletions; }
    bool operator()(DownloadMessage&) override { return true; }

private:
    int* mDeletions;
};

SomeMessage::MessageStartLauncher s_message;

bool freeHandler(DownloadMessage& message)
{
    return &message == &s_message;
}

TEST(MessageEvent, FiresEverySlotInSubscriptionOrderAndCountsTheHandledOnes)
{
    MessageEvent event;
    SomeMessage::MessageStartLauncher message;
    event.fire(message);
    EXPECT_EQ(message.handled, 0u);

    Recorder recorder;
    Connection a = event.subscribe(SlotSubscriber(new MemberFunctionSlot<Recorder>(&Recorder::onA, &recorder)));
    Connection b = event.subscribe(SlotSubscriber(new MemberFunctionSlot<Recorder>(&Recorder::onB, &recorder)));
    Connection c = event.subscribe(SlotSubscriber(new MemberFunctionSlot<Recorder>(&Recorder::onC, &recorder)));
    event.fire(message);
    EXPECT_EQ(recorder.calls, "abc");
    EXPECT_EQ(message.handled, 2u);

    b->disconnect();
    EXPECT_FALSE(b->connected());
    EXPECT_EQ(event.getSubscriberCount(), 2u);
    event.fire(message);
    EXPECT_EQ(recorder.calls, "abcac");
}

TEST(MessageEvent, FreeFunctionSlotPassesTheMessageThrough)
{
    MessageEvent event;
    Connection connection = event.subscribe(SlotSubscriber(new FreeFunctionSlot(&freeHandler)));
    s_message.handled = 0;
    event.fire(s_message);
    EXPECT_EQ(s_message.handled, 1u);
}

TEST(MessageEvent, DisconnectTwiceDeletesTheFunctorOnce)
{
    int deletions = 0;
    MessageEvent event;
    Connection connection = event.subscribe(SlotSubscriber(new CountedSlot(&deletions)));
    EXPECT_TRUE(connection->connected());
    connection->disconnect();
    connection->disconnect();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(connection->getEvent(), nullptr);
    EXPECT_EQ(event.getSubscriberCount(), 0u);
}

TEST(MessageEvent, ConnectionsOutliveTheirEvent)
{
    int deletions = 0;
    Connection connection;
    {
        MessageEvent event;
        connection = event.subscribe(SlotSubscriber(new CountedSlot(&deletions)));
        EXPECT_EQ(connection.getUseCount(), 2);
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(connection.getUseCount(), 1);
    EXPECT_EQ(connection->getEvent(), nullptr);
    connection->disconnect(); // touches no event
    EXPECT_EQ(deletions, 1);
}

TEST(MessageEvent, SlotMayDisconnectItselfWhileFired)
{
    struct SelfRemover
    {
        Connection own;
        int calls = 0;
        bool handle(DownloadMessage&)
        {
            ++calls;
            own->disconnect();
            return true;
        }
    } remover;
    MessageEvent event;
    remover.own = event.subscribe(
        SlotSubscriber(new MemberFunctionSlot<SelfRemover>(&SelfRemover::handle, &remover)));
    SomeMessage::MessageStartLauncher message;
    event.fire(message);
    event.fire(message);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(message.handled, 1u);
}

// Processors on pool threads subscribe and disconnect while another fires.
TEST(MessageEvent, SubscribingAndFiringFromSeveralThreads)
{
    MessageEvent event;
    std::atomic<bool> done{false};
    std::atomic<int> calls{0};
    struct Counter
    {
        std::atomic<int>* calls;
        bool handle(DownloadMessage&)
        {
            ++*calls;
            return true;
        }
    };
    std::vector<std::thread> workers;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int t = 0; t < 4; ++t)
        counters.push_back(std::unique_ptr<Counter>(new Counter{&calls}));
    for (int t = 0; t < 4; ++t)
    {
        Counter* counter = counters[t].get();
        workers.emplace_back([&event, counter] {
            for (int i = 0; i < 300; ++i)
            {
                Connection c = event.subscribe(
                    SlotSubscriber(new MemberFunctionSlot<Counter>(&Counter::handle, counter)));
                c->disconnect();
            }
        });
    }
    std::thread firer([&] {
        SomeMessage::MessageStartLauncher message;
        while (!done)
            event.fire(message);
    });
    for (std::thread& worker : workers)
        worker.join();
    done = true;
    firer.join();
    EXPECT_EQ(event.getSubscriberCount(), 0u);

    Counter last{&calls};
    Connection kept = event.subscribe(SlotSubscriber(new MemberFunctionSlot<Counter>(&Counter::handle, &last)));
    SomeMessage::MessageStartLauncher message;
    event.fire(message);
    EXPECT_EQ(message.handled, 1u);
}
} // namespace
