#include "tessel/event/EventServer.h"
#include "LogCapture.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

using namespace Tessel;

namespace
{
const char* const DeadLine = "消息回掉对象已经无效";

// A subscriber that counts its calls and may run an action inside them.
struct Listener : ObjectHandleBase<Listener>
{
    int calls = 0;
    int otherCalls = 0;
    std::function<void()> action;

    std::int32_t onEvent(const EventData* args)
    {
        ++calls;
        lastSize = args ? args->size : -1;
        if (action)
            action();
        return 1;
    }
    std::int32_t onOther(const EventData*)
    {
        ++otherCalls;
        return 2;
    }
    int lastSize = 0;
};

EventServerDelegatePtr bind(Listener& l, std::int32_t (Listener::*m)(const EventData*) = &Listener::onEvent)
{
    return EventServerDelegatePtr(new EventServerDelegateTemplate<Listener>(m, &l));
}

void subscribe(EventServer& s, std::uint32_t id, Listener& l,
               std::int32_t (Listener::*m)(const EventData*) = &Listener::onEvent)
{
    EventServerDelegatePtr p = bind(l, m);
    s.subscribe(id, &p);
    EXPECT_EQ(p.delegate, nullptr);
}

void unsubscribe(EventServer& s, std::uint32_t id, Listener& l)
{
    EventServerDelegatePtr p = bind(l);
    s.unsubscribe(id, &p);
}

void fire(EventServer& s, std::uint32_t id)
{
    const int value = 7;
    EventData args{&value, sizeof(value)};
    s.fire(id, &args);
}
} // namespace

TEST(EventServer, DuplicateSubscriptionIsRefusedAndLogged)
{
    EventServer server;
    Listener l;
    LogCapture log;
    subscribe(server, 5, l);
    subscribe(server, 5, l);
    EXPECT_EQ(log.count("EventServer::subscribe [5]"), 1);
    EXPECT_EQ(server.subscriberCount(5), 1u);
    fire(server, 5);
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.lastSize, 4);

    // The same handler under another id, and another handler of the same object, both hold.
    subscribe(server, 6, l);
    subscribe(server, 5, l, &Listener::onOther);
    fire(server, 5);
    fire(server, 6);
    EXPECT_EQ(l.calls, 3);
    EXPECT_EQ(l.otherCalls, 1);
}

TEST(EventServer, DeadTargetIsLoggedOnceAndDropped)
{
    EventServer server;
    auto gone = std::make_unique<Listener>();
    Listener other;
    subscribe(server, 1, *gone);
    subscribe(server, 1, other);
    gone.reset();
    LogCapture log;
    fire(server, 1);
    EXPECT_EQ(log.count(DeadLine), 1);
    EXPECT_EQ(log.lastLevel(), 5);
    EXPECT_EQ(server.subscriberCount(1), 1u);
    fire(server, 1);
    EXPECT_EQ(log.count(DeadLine), 1);
    EXPECT_EQ(other.calls, 2);
}

// Builds listeners one after another at the same address, as a heap that reuses a
// freed block does.
class ReusedAddress : public ::testing::Test
{
protected:
    ~ReusedAddress() override { destroy(); }
    Listener& make()
    {
        destroy();
        current = new (storage) Listener;
        return *current;
    }
    void destroy()
    {
        if (current)
            current->~Listener();
        current = nullptr;
    }

    alignas(Listener) unsigned char storage[sizeof(Listener)];
    Listener* current = nullptr;
};

TEST_F(ReusedAddress, ANewTargetTakesTheDeadOnesPlace)
{
    EventServer server;
    subscribe(server, 4, make());
    Listener& second = make(); // the first is gone; its entry is stale
    LogCapture log;
    subscribe(server, 4, second);
    EXPECT_EQ(log.count("EventServer::subscribe [4]"), 0);
    EXPECT_EQ(server.subscriberCount(4), 1u);
    fire(server, 4);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(log.count(DeadLine), 0);
}

TEST_F(ReusedAddress, ANewTargetSubscribedDuringAFireIsCalledByTheNext)
{
    EventServer server;
    Listener firer;
    subscribe(server, 4, make());
    Listener* second = nullptr;
    firer.action = [&]
    {
        if (!second)
        {
            second = &make();
            subscribe(server, 4, *second);
        }
    };
    subscribe(server, 4, firer);
    LogCapture log;
    fire(server, 4);
    fire(server, 4);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log.count("EventServer::subscribe [4]"), 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(server.subscriberCount(4), 2u);
}

TEST_F(ReusedAddress, UnsubscribeRemovesOnlyTheCallersOwnDelegate)
{
    EventServer server;
    subscribe(server, 4, make());
    // A stranger at the same address that never subscribed removes nothing; the
    // first's entry stays until a fire finds it gone.
    unsubscribe(server, 4, make());
    EXPECT_EQ(server.subscriberCount(4), 1u);
    LogCapture log;
    fire(server, 4);
    EXPECT_EQ(log.count(DeadLine), 1);
    EXPECT_EQ(server.subscriberCount(4), 0u);
}

TEST(EventServer, UnsubscribingDuringAFireIsDeferred)
{
    // Two listeners; whichever the table calls first unsubscribes the other.
    EventServer server;
    Listener a, b;
    subscribe(server, 3, a);
    subscribe(server, 3, b);
    a.action = [&] { unsubscribe(server, 3, b); };
    b.action = [&] { unsubscribe(server, 3, a); };
    fire(server, 3);
    EXPECT_EQ(a.calls + b.calls, 1);
    EXPECT_EQ(server.subscriberCount(3), 1u);
    fire(server, 3);
    EXPECT_EQ(a.calls + b.calls, 2);
}

TEST(EventServer, SelfUnsubscribeFinishesItsCall)
{
    EventServer server;
    Listener a;
    subscribe(server, 3, a);
    a.action = [&]
    {
        unsubscribe(server, 3, a);
        // Still entered (switched off) until the fire ends.
        EXPECT_EQ(server.subscriberCount(3), 1u);
    };
    fire(server, 3);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(server.subscriberCount(3), 0u);
    fire(server, 3);
    EXPECT_EQ(a.calls, 1);
}

TEST(EventServer, ResubscribingTheSameKeyInsideAFireLeavesNothing)
{
    EventServer server;
    Listener a;
    subscribe(server, 3, a);
    LogCapture log;
    a.action = [&]
    {
        unsubscribe(server, 3, a);
        subscribe(server, 3, a);
    };
    fire(server, 3);
    EXPECT_EQ(log.count("EventServer::subscribe [3]"), 1);
    EXPECT_EQ(server.subscriberCount(3), 0u);
}

TEST(EventServer, NewSubscribersWaitForTheNextFire)
{
    EventServer server;
    Listener a, late;
    subscribe(server, 3, a);
    a.action = [&]
    {
        if (a.calls == 1)
            subscribe(server, 3, late);
    };
    fire(server, 3);
    EXPECT_EQ(late.calls, 0);
    fire(server, 3);
    EXPECT_EQ(late.calls, 1);
}

TEST(EventServer, NestedFireTakesItsOwnSnapshotAndRemovalWaitsForTheOuter)
{
    EventServer server;
    Listener a, b;
    subscribe(server, 3, a);
    subscribe(server, 3, b);
    int depth = 0;
    auto nested = [&](Listener& self, Listener& other)
    {
        return [&]
        {
            if (depth++ == 0)
            {
                unsubscribe(server, 3, other);
                fire(server, 3); // other is switched off: only self runs
                EXPECT_EQ(server.subscriberCount(3), 2u);
            }
            (void)self;
        };
    };
    a.action = nested(a, b);
    b.action = nested(b, a);
    fire(server, 3);
    EXPECT_EQ(a.calls + b.calls, 2);
    EXPECT_TRUE(a.calls == 2 || b.calls == 2);
    EXPECT_EQ(server.subscriberCount(3), 1u);
}

TEST(EventServer, UnknownIdsAndNullDelegatesAreHarmless)
{
    EventServer server;
    Listener a;
    fire(server, 99);
    unsubscribe(server, 99, a);
    subscribe(server, 1, a);
    unsubscribe(server, 1, a);
    unsubscribe(server, 1, a);
    EventServerDelegatePtr empty;
    server.subscribe(1, &empty);
    server.unsubscribe(1, &empty);
    server.subscribe(1, nullptr);
    fire(server, 1);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(server.subscriberCount(1), 0u);
}

TEST(EventServer, ADelegateWithoutTargetIsDeadFromTheStart)
{
    EventServer server;
    EventServerDelegatePtr p(new EventServerDelegateTemplate<Listener>(&Listener::onEvent, nullptr));
    server.subscribe(2, &p);
    LogCapture log;
    fire(server, 2);
    EXPECT_EQ(log.count(DeadLine), 1);
}

TEST(EventServer, ManySubscribersAllRun)
{
    EventServer server;
    std::vector<Listener> listeners(40);
    for (auto& l : listeners)
        subscribe(server, 8, l);
    fire(server, 8);
    for (auto& l : listeners)
        EXPECT_EQ(l.calls, 1);
}

namespace
{
struct Shape : ObjectHandleBase<Shape>
{
    virtual ~Shape() = default;
    virtual std::int32_t onEvent(const EventData*) { return ++shapeCalls; }
    int shapeCalls = 0;
};
struct Circle : Shape
{
    std::int32_t onEvent(const EventData*) override { return ++circleCalls; }
    int circleCalls = 0;
};
struct Padding
{
    virtual ~Padding() = default;
    char bytes[24] = {};
};
// The listener lies past another base, so its handler needs the this-adjustment.
struct Widget : Padding, Listener
{
};
} // namespace

TEST(EventServer, VirtualAndInheritedHandlersReachTheRightObject)
{
    EventServer server;
    Circle circle;
    Widget widget;
    EventServerDelegatePtr virtualCall(new EventServerDelegateTemplate<Shape>(&Shape::onEvent, &circle));
    EventServerDelegatePtr inherited(new EventServerDelegateTemplate<Widget>(&Widget::onEvent, &widget));
    server.subscribe(9, &virtualCall);
    server.subscribe(9, &inherited);
    fire(server, 9);
    EXPECT_EQ(circle.circleCalls, 1);
    EXPECT_EQ(circle.shapeCalls, 0);
    EXPECT_EQ(widget.calls, 1);
    EXPECT_EQ(widget.lastSize, 4);
    for (char byte : widget.bytes)
        EXPECT_EQ(byte, 0);
}

TEST(EventServerDeathTest, DestroyingTheServerInsideItsFireStopsTheProcess)
{
    EXPECT_DEATH(
        {
            auto* server = new EventServer;
            Listener l;
            l.action = [&] { delete server; };
            subscribe(*server, 1, l);
            fire(*server, 1);
        },
        "");
}
