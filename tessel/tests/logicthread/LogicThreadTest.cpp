#include "../event/LogCapture.h"
#include "platform/wait/WaitEvent.h"
#include "tessel/logicthread/CLogicThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Tessel;
using Platform::WaitEvent;

namespace
{
// Records the order of onEvent calls (by sink tag) and of loop passes.
struct Journal
{
    std::mutex m;
    std::condition_variable cv;
    std::vector<int> entries; // sink tags; -1 marks a loop pass

    void add(int tag)
    {
        std::lock_guard<std::mutex> g(m);
        entries.push_back(tag);
        cv.notify_all();
    }
    // Waits until pred holds (up to 5 s).
    template <class Pred> bool waitFor(Pred pred)
    {
        std::unique_lock<std::mutex> g(m);
        return cv.wait_for(g, std::chrono::seconds(5), [&] { return pred(entries); });
    }
    int count(int tag)
    {
        std::lock_guard<std::mutex> g(m);
        int n = 0;
        for (int e : entries)
            n += e == tag;
        return n;
    }
};

struct Sink : IEventSink
{
    Sink(Journal& j, int t) : journal(j), tag(t) {}
    void onEvent(std::int32_t id) override
    {
        ids.push_back(id);
        journal.add(tag);
        if (block)
            std::this_thread::sleep_for(std::chrono::milliseconds(block));
        finished = true;
    }
    Journal& journal;
    int tag;
    int block = 0;
    std::vector<int> ids;
    std::atomic<bool> finished{false};
};

void loopHook(std::uintptr_t word)
{
    reinterpret_cast<Journal*>(word)->add(-1);
}

CLogicThread::Settings fast()
{
    CLogicThread::Settings s;
    s.waitTimeoutMs = 20;
    s.errorPauseMs = 20;
    return s;
}

// Waits until the worker has placed n handles of its own arrays.
bool waitForCount(CLogicThread& t, int n)
{
    for (int i = 0; i < 1000; ++i)
    {
        if (t.getCount() == n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
} // namespace

TEST(LogicThread, IdleWorkerWakesOnTheTimeOutAndRunsTheLoopHook)
{
    Journal journal;
    CLogicThread thread(fast());
    thread.setLoopHook(&loopHook, reinterpret_cast<std::uintptr_t>(&journal));
    ASSERT_TRUE(thread.start());
    EXPECT_TRUE(thread.start());
    EXPECT_TRUE(journal.waitFor([](const std::vector<int>& e) { return e.size() >= 3; }));
    EXPECT_EQ(thread.getCount(), 2);
    LogCapture log;
    EXPECT_TRUE(thread.stop(true, 1000));
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(log.count("Stop LogicThreadProc."), 1);
}

TEST(LogicThread, SignalledHandlesReachTheirSinksInIndexOrderInOnePass)
{
    Journal journal;
    CLogicThread thread(fast());
    thread.setDispatchHook(&loopHook, reinterpret_cast<std::uintptr_t>(&journal));
    auto e1 = std::make_shared<WaitEvent>();
    auto e2 = std::make_shared<WaitEvent>();
    Sink s1(journal, 1), s2(journal, 2);
    ASSERT_TRUE(thread.addEvent(e1, &s1));
    ASSERT_TRUE(thread.addEvent(e2, &s2));
    // Both signalled while the worker idles: the next wait sees them together.
    thread.pause();
    ASSERT_TRUE(thread.start());
    e1->set();
    e2->set();
    thread.resume();
    ASSERT_TRUE(journal.waitFor([](const std::vector<int>& e) { return e.size() >= 3; }));
    thread.stop(true, 1000);
    // One dispatch (-1), then the two sinks, the lower array index first.
    ASSERT_EQ(journal.entries.size(), 3u);
    EXPECT_EQ(journal.entries[0], -1);
    ASSERT_EQ(s1.ids.size(), 1u);
    ASSERT_EQ(s2.ids.size(), 1u);
    const bool firstIsLower = journal.entries[1] == 1 ? s1.ids[0] < s2.ids[0] : s2.ids[0] < s1.ids[0];
    EXPECT_TRUE(firstIsLower);
    EXPECT_EQ(std::min(s1.ids[0], s2.ids[0]), 2);
    EXPECT_EQ(std::max(s1.ids[0], s2.ids[0]), 3);
}

TEST(LogicThread, RemovedHandlesNoLongerReachTheirSink)
{
    Journal journal;
    CLogicThread thread(fast());
    auto e = std::make_shared<WaitEvent>();
    Sink s(journal, 1);
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(thread.addEvent(e, &s));
    ASSERT_TRUE(waitForCount(thread, 3));
    e->set();
    ASSERT_TRUE(journal.waitFor([](const std::vector<int>& x) { return x.size() == 1; }));
    EXPECT_TRUE(thread.removeEvent(e.get()));
    ASSERT_TRUE(waitForCount(thread, 2));
    e->set();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(journal.count(1), 1);
    thread.stop(true, 1000);
}

TEST(LogicThread, RegistrationLimitsAndRefusals)
{
    Journal journal;
    CLogicThread thread(fast());
    Sink s(journal, 1);
    auto e = std::make_shared<WaitEvent>();
    LogCapture log;
    EXPECT_FALSE(thread.addEvent(nullptr, &s));
    EXPECT_FALSE(thread.addEvent(e, nullptr));
    EXPECT_EQ(log.total(), 0);
    ASSERT_TRUE(thread.addEvent(e, &s));
    EXPECT_FALSE(thread.addEvent(e, &s));
    EXPECT_EQ(log.count("事件已经存在"), 1);
    EXPECT_EQ(log.lastLevel(), 4);

    std::vector<std::shared_ptr<WaitEvent>> more;
    for (int i = 0; i < 61; ++i)
    {
        more.push_back(std::make_shared<WaitEvent>());
        ASSERT_TRUE(thread.addEvent(more.back(), &s));
    }
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(waitForCount(thread, 64));
    auto extra = std::make_shared<WaitEvent>();
    EXPECT_FALSE(thread.addEvent(extra, &s));
    EXPECT_EQ(log.count("逻辑线程事件已满"), 1);

    // The last placed handle is still waited on.
    more.back()->set();
    EXPECT_TRUE(journal.waitFor([](const std::vector<int>& x) { return x.size() == 1; }));
    thread.stop(true, 1000);
}

TEST(LogicThread, PausedWorkerWaitsOnNothingUntilResumed)
{
    Journal journal;
    CLogicThread thread(fast());
    auto e = std::make_shared<WaitEvent>();
    Sink s(journal, 1);
    ASSERT_TRUE(thread.addEvent(e, &s));
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(waitForCount(thread, 3));
    thread.pause();
    EXPECT_TRUE(thread.isPaused());
    std::this_thread::sleep_for(std::chrono::milliseconds(60)); // past one wait time-out
    e->set();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(journal.count(1), 0);
    thread.resume();
    EXPECT_TRUE(journal.waitFor([](const std::vector<int>& x) { return x.size() == 1; }));
    // Stop also ends a pause.
    thread.pause();
    EXPECT_TRUE(thread.stop(true, 1000));
}

TEST(LogicThread, StopWithATimeOutWaitsForABusySinkToReturn)
{
    Journal journal;
    CLogicThread thread(fast());
    auto e = std::make_shared<WaitEvent>();
    Sink s(journal, 1);
    s.block = 400;
    ASSERT_TRUE(thread.addEvent(e, &s));
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(waitForCount(thread, 3));
    e->set();
    ASSERT_TRUE(journal.waitFor([](const std::vector<int>& x) { return x.size() == 1; }));
    LogCapture log;
    EXPECT_TRUE(thread.stop(true, 20));
    // Joined, not abandoned: the sink's call has completed.
    EXPECT_TRUE(s.finished.load());
    EXPECT_EQ(log.count("still busy after 20 ms"), 1);
    EXPECT_FALSE(thread.isRunning());
    // It starts again afterwards.
    ASSERT_TRUE(thread.start());
    EXPECT_TRUE(thread.isRunning());
}

TEST(LogicThread, AnInvalidHandleFailsTheWaitAndIsLogged)
{
    Journal journal;
    CLogicThread thread(fast());
    auto bad = std::make_shared<WaitEvent>();
    Sink s(journal, 1);
    bad->close();
    LogCapture log;
    ASSERT_TRUE(thread.addEvent(bad, &s));
    ASSERT_TRUE(thread.start());
    for (int i = 0; i < 500 && log.count("逻辑线程等待事件出错") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(log.count("逻辑线程等待事件出错: 9,"), 1);
    thread.removeEvent(bad.get());
    thread.stop(true, 1000);
}

TEST(LogicThread, ProcessWideInstance)
{
    EXPECT_EQ(&CLogicThread::instance(), &CLogicThread::instance());
}
