#include "platform/wait/WaitSet.h"
#include "platform/wait/WaitEvent.h"
#include "platform/wait/WaitTimer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

using namespace Platform;

TEST(WaitSet, EventsAreAutoReset)
{
    WaitEvent a, b;
    WaitHandle* handles[] = {&a, &b};
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 0), WaitSet::Timeout);
    b.set();
    b.set();
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 0), 1);
    // Two sets before a wait are one signal, and the wait took it.
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 0), WaitSet::Timeout);
    a.set();
    b.set();
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 0), 0);
    EXPECT_TRUE(WaitSet::tryWait(&b));
    EXPECT_FALSE(WaitSet::tryWait(&b));
    a.set();
    a.reset();
    EXPECT_FALSE(WaitSet::tryWait(&a));
}

TEST(WaitSet, WaitsUntilAnotherThreadSignals)
{
    WaitEvent a, b;
    WaitHandle* handles[] = {&a, &b};
    std::thread signaller(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            b.set();
        });
    EXPECT_EQ(WaitSet::waitAny(handles, 2, -1), 1);
    signaller.join();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 30), WaitSet::Timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(29));
}

TEST(WaitSet, InvalidHandlesFailTheWait)
{
    WaitEvent a, closed;
    closed.close();
    WaitHandle* handles[] = {&a, &closed};
    int error = 0;
    EXPECT_EQ(WaitSet::waitAny(handles, 2, 0, &error), WaitSet::Failed);
    EXPECT_EQ(error, EBADF);
    EXPECT_EQ(WaitSet::waitAny(handles, 0, 0, &error), WaitSet::Failed);
    EXPECT_FALSE(WaitSet::tryWait(&closed));
    EXPECT_FALSE(closed.set());
}

TEST(WaitTimer, FiresAtOnceThenPeriodically)
{
    WaitTimer timer;
    WaitHandle* handles[] = {&timer};
    EXPECT_EQ(WaitSet::waitAny(handles, 1, 0), WaitSet::Timeout);
    ASSERT_TRUE(timer.arm(0, 10));
    EXPECT_EQ(WaitSet::waitAny(handles, 1, 1000), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitSet::waitAny(handles, 1, 1000), 0);
    EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_TRUE(timer.disarm());
    WaitSet::tryWait(&timer);
    EXPECT_EQ(WaitSet::waitAny(handles, 1, 30), WaitSet::Timeout);
    EXPECT_FALSE(timer.arm(-1, 0));
}
