#include "../event/LogCapture.h"
#include "tessel/logicthread/CLogicThread.h"
#include "tessel/timer/CTimeAxisProxy.h"
#include "tessel/timer/ITimerSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

using namespace Tessel;

namespace
{
struct Sink : ITimerSink
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> fired; // (id, tick)
    std::function<void(std::uint32_t)> action;
    const std::uint32_t* clock = nullptr;

    std::int32_t onTimer(std::uint32_t id) override
    {
        fired.emplace_back(id, clock ? *clock : 0);
        if (action)
            action(id);
        return 0;
    }
};

// A time axis on a clock the test moves; base tick chosen near the wrap.
struct Axis : ::testing::Test
{
    std::uint32_t now = 0xFFFF0000u;
    CTimeAxisProxy<720000> axis{[this] { return now; }};

    Sink make()
    {
        Sink s;
        s.clock = &now;
        return s;
    }
    // Moves the clock in steps of stepMs, updating after each.
    void run(std::uint32_t totalMs, std::uint32_t stepMs = 1)
    {
        for (std::uint32_t t = 0; t < totalMs; t += stepMs)
        {
            now += stepMs;
            axis.update();
        }
    }
};
} // namespace

TEST_F(Axis, OneShotFiresOnceAtItsInterval)
{
    Sink s = make();
    const std::uint32_t start = now;
    ASSERT_TRUE(axis.setTimer(1, &s, 10, "oneShot", 1));
    EXPECT_FALSE(axis.setTimer(1, &s, 500, "other name", 3));
    run(9);
    EXPECT_TRUE(s.fired.empty());
    run(200);
    ASSERT_EQ(s.fired.size(), 1u);
    EXPECT_EQ(s.fired[0].first, 1u);
    EXPECT_EQ(s.fired[0].second, start + 10);
    EXPECT_EQ(axis.pendingCount(), 0u);
    // Once fired, the id is free again.
    EXPECT_TRUE(axis.setTimer(1, &s, 10, "again", 1));
}

TEST_F(Axis, RepeatCountsFirings)
{
    struct Case
    {
        std::int32_t repeat;
        std::size_t firings;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{-4, 1}, Case{3, 3}, Case{360, 360}})
    {
        Sink s = make();
        ASSERT_TRUE(axis.setTimer(9, &s, 5, "r", c.repeat));
        run(5 * 400);
        EXPECT_EQ(s.fired.size(), c.firings) << c.repeat;
        axis.killTimer(9, &s);
    }
}

TEST_F(Axis, LongTimersFireOnTimeNotARevolutionEarly)
{
    Sink s = make();
    const std::uint32_t start = now;
    ASSERT_TRUE(axis.setTimer(2, &s, 1800000, "halfHour", 1));
    run(1799000, 1000);
    EXPECT_TRUE(s.fired.empty());
    run(2000, 1);
    ASSERT_EQ(s.fired.size(), 1u);
    EXPECT_EQ(s.fired[0].second - start, 1800000u);
}

TEST_F(Axis, AStallFiresARepeatingTimerOnceThenResumesItsPeriod)
{
    Sink s = make();
    ASSERT_TRUE(axis.setTimer(3, &s, 100, "tick", ITimeAxis::Forever));
    run(100);
    ASSERT_EQ(s.fired.size(), 1u);
    const std::uint32_t stallEnd = now + 5000;
    now = stallEnd;
    axis.update();
    ASSERT_EQ(s.fired.size(), 2u);
    EXPECT_EQ(s.fired[1].second, stallEnd);
    run(99);
    EXPECT_EQ(s.fired.size(), 2u);
    run(1);
    ASSERT_EQ(s.fired.size(), 3u);
    EXPECT_EQ(s.fired[2].second, stallEnd + 100);
}

TEST_F(Axis, BothWheelsHoldTheSameKeyAndOneKillRemovesBoth)
{
    Sink s = make();
    EXPECT_TRUE(axis.setTimer(7, &s, 999, "fine", 1));
    EXPECT_TRUE(axis.setTimer(7, &s, 1000, "coarse", 1));
    EXPECT_FALSE(axis.setTimer(7, &s, 2000, "coarse again", 1));
    EXPECT_EQ(axis.pendingCount(), 2u);
    axis.killTimer(7, &s);
    run(3000, 10);
    EXPECT_TRUE(s.fired.empty());
}

TEST_F(Axis, CallbacksMayKillAndRearmTheirOwnTimer)
{
    Sink killer = make();
    killer.action = [&](std::uint32_t id) { axis.killTimer(id, &killer); };
    ASSERT_TRUE(axis.setTimer(1, &killer, 10, "k", ITimeAxis::Forever));

    Sink rearm = make();
    int rearmed = 0;
    rearm.action = [&](std::uint32_t id)
    {
        if (rearmed++ == 0)
        {
            axis.killTimer(id, &rearm);
            EXPECT_TRUE(axis.setTimer(id, &rearm, 50, "r2", 1));
        }
    };
    ASSERT_TRUE(axis.setTimer(2, &rearm, 10, "r", ITimeAxis::Forever));

    Sink busy = make();
    bool refused = false;
    busy.action = [&](std::uint32_t id) { refused = !axis.setTimer(id, &busy, 20, "b", 1); };
    ASSERT_TRUE(axis.setTimer(3, &busy, 10, "b", 2));

    run(200);
    EXPECT_EQ(killer.fired.size(), 1u);
    ASSERT_EQ(rearm.fired.size(), 2u);
    EXPECT_EQ(rearm.fired[1].second - rearm.fired[0].second, 50u);
    EXPECT_TRUE(refused);
    EXPECT_EQ(busy.fired.size(), 2u);
}

TEST_F(Axis, KillingALaterTimerOfTheSameSlotFromACallbackStopsIt)
{
    Sink first = make();
    Sink second = make();
    first.action = [&](std::uint32_t) { axis.killTimer(5, &second); };
    ASSERT_TRUE(axis.setTimer(4, &first, 10, "a", 1));
    ASSERT_TRUE(axis.setTimer(5, &second, 10, "b", 1));
    run(20);
    EXPECT_EQ(first.fired.size(), 1u);
    EXPECT_TRUE(second.fired.empty());
}

TEST_F(Axis, ADestroyedSinkIsDroppedSilently)
{
    auto gone = std::make_unique<Sink>(make());
    ASSERT_TRUE(axis.setTimer(1, gone.get(), 10, "g", ITimeAxis::Forever));
    gone.reset();
    LogCapture log;
    run(50);
    EXPECT_EQ(log.total(), 0);
    EXPECT_EQ(axis.pendingCount(), 0u);

    // A new sink at the same address is a new sink.
    auto reborn = std::make_unique<Sink>(make());
    ASSERT_TRUE(axis.setTimer(1, reborn.get(), 10, "n", 1));
    auto more = std::make_unique<Sink>(make());
    ASSERT_TRUE(axis.setTimer(1, more.get(), 10, "m", 1));
    more.reset();
    auto again = std::make_unique<Sink>(make());
    EXPECT_TRUE(axis.setTimer(1, again.get(), 10, "a", 1));
    run(20);
    EXPECT_EQ(reborn->fired.size(), 1u);
    EXPECT_EQ(again->fired.size(), 1u);
}

TEST_F(Axis, ZeroIntervalsAndNullSinksAreRefused)
{
    Sink s = make();
    LogCapture log;
    EXPECT_FALSE(axis.setTimer(1, &s, 0, "zero", ITimeAxis::Forever));
    EXPECT_EQ(log.count("interval of 0 ms"), 1);
    EXPECT_FALSE(axis.setTimer(1, nullptr, 10, "null", 1));
    axis.killTimer(1, nullptr);
    EXPECT_EQ(axis.pendingCount(), 0u);
}

TEST_F(Axis, CoarseFiringsComeBeforeFineOnesInOneUpdate)
{
    std::vector<std::uint32_t> order;
    Sink s = make();
    s.action = [&](std::uint32_t id) { order.push_back(id); };
    ASSERT_TRUE(axis.setTimer(1, &s, 999, "fine", 1));
    ASSERT_TRUE(axis.setTimer(2, &s, 1000, "coarse", 1));
    now += 2000;
    axis.update();
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 1}));
}

TEST(TimeAxis, StartsTheLogicThreadAndDrivesUpdateFromTheWaitableTimer)
{
    CLogicThread thread;
    CTimeAxisProxy<720000> axis(TickSource(), &thread);
    std::atomic<int> calls{0};
    struct Counter : ITimerSink
    {
        std::atomic<int>* calls;
        std::int32_t onTimer(std::uint32_t) override
        {
            ++*calls;
            return 0;
        }
    } sink;
    sink.calls = &calls;
    // Timers are set before the worker starts calling update.
    ASSERT_TRUE(axis.setTimer(1, &sink, 1, "t", ITimeAxis::Forever));
    ASSERT_TRUE(axis.start(true));
    EXPECT_TRUE(thread.isRunning());
    for (int i = 0; i < 500 && calls.load() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(calls.load(), 2);
    axis.stop();
    thread.stop(true, -1);
    const int after = calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls.load(), after);
}

TEST_F(Axis, UpdateCalledFromACallbackIsIgnored)
{
    Sink s = make();
    s.action = [&](std::uint32_t) { axis.update(); };
    ASSERT_TRUE(axis.setTimer(1, &s, 10, "nested", 3));
    run(100);
    EXPECT_EQ(s.fired.size(), 3u);
}

// Every timer fires at the first update at or after its due tick, then again one
// interval after that firing, whatever the steps between updates: 1 ms steps
// inside a coarse slot, steps across slot ends, and a jump of more than a turn.
TEST_F(Axis, TimersFireAtTheFirstUpdateOnOrAfterTheirDueTick)
{
    const std::uint32_t intervals[] = {10,   999,  1000,  1001,   1127,   1128,   1129,   4999,
                                       5000, 7777, 65536, 719999, 720000, 720001, 1440005};
    std::vector<Sink> sinks(std::size(intervals), make());
    std::vector<std::uint32_t> due(std::size(intervals));
    std::vector<std::vector<std::uint32_t>> expected(std::size(intervals));
    const std::uint32_t start = now;
    for (std::size_t i = 0; i < std::size(intervals); ++i)
    {
        ASSERT_TRUE(axis.setTimer(static_cast<std::uint32_t>(i), &sinks[i], intervals[i], "t", ITimeAxis::Forever));
        due[i] = now + intervals[i];
    }
    const std::uint32_t steps[] = {1, 1, 1, 3, 64, 127, 128, 129, 1, 500, 1, 1, 2, 7};
    std::size_t k = 0;
    while (now - start < 3000000)
    {
        // 1 ms steps first, as the client's main loop runs, then uneven ones.
        std::uint32_t step = k < 30000 ? 1 : steps[k % std::size(steps)];
        if (++k == 40000)
            step = 800000; // more than one turn of the coarse wheel
        now += step;
        axis.update();
        for (std::size_t i = 0; i < std::size(intervals); ++i)
            if (static_cast<std::int32_t>(now - due[i]) >= 0)
            {
                expected[i].push_back(now);
                due[i] = now + intervals[i];
            }
    }
    for (std::size_t i = 0; i < std::size(intervals); ++i)
    {
        SCOPED_TRACE(intervals[i]);
        std::vector<std::uint32_t> got;
        for (auto& f : sinks[i].fired)
            got.push_back(f.second);
        EXPECT_EQ(got, expected[i]);
    }
}

TEST_F(Axis, ATimerKilledWhileWaitingInTheCurrentSlotDoesNotFire)
{
    Sink keep = make();
    Sink killed = make();
    ASSERT_TRUE(axis.setTimer(1, &keep, 1050, "keep", 1));
    ASSERT_TRUE(axis.setTimer(2, &killed, 1060, "killed", 1));
    run(1040); // both now wait in the slot of the step under way
    axis.killTimer(2, &killed);
    run(100);
    EXPECT_EQ(keep.fired.size(), 1u);
    EXPECT_TRUE(killed.fired.empty());
    EXPECT_EQ(axis.pendingCount(), 0u);
}
