#include "client/core/route/CThreadRoute.h"
#include "client/core/route/IThreadRouteTimer.h"
#include "client/core/route/LinkErrorFile.h"
#include "tessel/logicthread/IEventSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <cstdio>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{
class ErrorFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/korv-route-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        fs::create_directory(m_dir / "Log");
        LinkErrorFile::setPath((m_dir / "Log" / "ClientErr.txt").string());
    }
    void TearDown() override
    {
        LinkErrorFile::setPath(LinkErrorFile::DefaultPath);
        fs::remove_all(m_dir);
    }
    std::string errorFile() const
    {
        std::ifstream in(m_dir / "Log" / "ClientErr.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool waitForLine(const std::string& text, int timeoutMs)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (errorFile().find(text) == std::string::npos)
        {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    fs::path m_dir;
};

// Records the ids it is woken with.
class RecordingSink : public Tessel::IEventSink
{
public:
    void onEvent(std::int32_t id) override
    {
        std::lock_guard<std::mutex> lock(m);
        ids.push_back(id);
        cv.notify_all();
    }
    void onRemoved(std::int32_t id) override { removed.insert(id); }
    bool waitFor(std::int32_t id)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5),
                           [&] { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::int32_t> ids;
    std::set<std::int32_t> removed;
};

class CountingTimer : public IThreadRouteTimer
{
public:
    explicit CountingTimer(int result) : m_result(result) {}
    int onRouteTimer(std::int32_t, std::uint32_t userValue) override
    {
        lastUserValue = userValue;
        ++calls;
        return m_result;
    }
    std::atomic<int> calls{0};
    std::atomic<std::uint32_t> lastUserValue{0};

private:
    int m_result;
};

using LinkErrorFileTest = ErrorFileFixture;
using ThreadRouteTest = ErrorFileFixture;
} // namespace

TEST_F(LinkErrorFileTest, AppendsStampedLinesAndCutsLongMessages)
{
    LinkErrorFile::write("connect %s:%d failed!!! error code(%d)", "127.0.0.1", 8666, 10061);
    LinkErrorFile::write("%s", std::string(3000, 'x').c_str());
    std::string text = errorFile();
    int y, mo, d, h, mi, sec, consumed = 0;
    unsigned tid;
    ASSERT_EQ(std::sscanf(text.c_str(), "[%4d-%2d-%2d %2d:%2d:%2d(#%u)]:%n", &y, &mo, &d, &h, &mi, &sec, &tid, &consumed), 7)
        << text;
    EXPECT_EQ(text.substr(static_cast<std::size_t>(consumed), text.find('\n') + 1 - static_cast<std::size_t>(consumed)),
              "connect 127.0.0.1:8666 failed!!! error code(10061)\n");
    auto second = text.substr(text.find('\n') + 1);
    auto colon = second.find("]:");
    ASSERT_NE(colon, std::string::npos);
    EXPECT_EQ(second.substr(colon + 2), std::string(1023, 'x') + "\n");
}

TEST_F(LinkErrorFileTest, MissingFolderIsMadeOnTheFirstLine)
{
    fs::path missing = m_dir / "NoLog" / "ClientErr.txt";
    LinkErrorFile::setPath(missing.string());
    LinkErrorFile::write("kept");
    ASSERT_TRUE(fs::exists(missing));
    std::ifstream in(missing);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("]:kept"), std::string::npos) << line;
}

TEST_F(ThreadRouteTest, SixtyThreeEventsFitAndIdsAreNeverReused)
{
    CThreadRoute route;
    ASSERT_EQ(route.start(), 1);
    RecordingSink sink;
    std::vector<std::int32_t> ids;
    for (int i = 0; i < CThreadRoute::MaxUserEvents; ++i)
    {
        std::int32_t id = -1;
        ASSERT_EQ(route.addEvent(&sink, &id), 1) << i;
        ids.push_back(id);
    }
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 63);

    std::int32_t id = -1;
    EXPECT_EQ(route.addEvent(&sink, &id), 0);
    EXPECT_EQ(id, 0);
    EXPECT_NE(errorFile().find("Thread Route AddEvent, nUserEventCount error!"), std::string::npos);

    // The last event of the table still wakes the thread.
    route.getEventHandle(63)->set();
    EXPECT_TRUE(sink.waitFor(63));

    ASSERT_EQ(route.removeEvent(1), 1);
    EXPECT_EQ(sink.removed.count(1), 1u);
    ASSERT_EQ(route.addEvent(&sink, &id), 1);
    EXPECT_EQ(id, 64);
    route.stop(3000);
}

TEST_F(ThreadRouteTest, RemovingTheFirstKeepsTheOthersWorking)
{
    CThreadRoute route;
    ASSERT_EQ(route.start(), 1);
    RecordingSink sink;
    std::int32_t a, b, c;
    ASSERT_EQ(route.addEvent(&sink, &a), 1);
    ASSERT_EQ(route.addEvent(&sink, &b), 1);
    ASSERT_EQ(route.addEvent(&sink, &c), 1);
    ASSERT_EQ(route.removeEvent(a), 1);
    EXPECT_EQ(route.getEventHandle(a), nullptr);
    EXPECT_EQ(route.getUserEventCount(), 2);
    route.getEventHandle(c)->set();
    EXPECT_TRUE(sink.waitFor(c));
    route.getEventHandle(b)->set();
    EXPECT_TRUE(sink.waitFor(b));
    std::lock_guard<std::mutex> lock(sink.m);
    EXPECT_EQ(std::count(sink.ids.begin(), sink.ids.end(), a), 0);
}

TEST_F(ThreadRouteTest, TimersRunOnceOrRepeatedly)
{
    CThreadRoute route;
    ASSERT_EQ(route.start(), 1);
    CountingTimer once(-1), repeating(0);
    route.addTimer(&once, 1, 0, 7);
    route.addTimer(&repeating, 2, 5, 9);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (repeating.calls < 3 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(repeating.calls.load(), 3);
    EXPECT_EQ(repeating.lastUserValue.load(), 9u);
    EXPECT_EQ(once.calls.load(), 1);
    EXPECT_EQ(once.lastUserValue.load(), 7u);

    // Removal waits for a running callback, so no call comes after it.
    route.removeTimer(&repeating, 2);
    int after = repeating.calls;
    route.addTimer(&once, 3, 20, 0);
    while (once.calls < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    route.stop(3000);
    EXPECT_EQ(repeating.calls.load(), after);
}

TEST_F(ThreadRouteTest, StopReportsAThreadThatDoesNotAnswerAndStillEnds)
{
    struct BlockingSink : Tessel::IEventSink
    {
        std::atomic<bool> entered{false};
        std::atomic<bool> release{false};
        void onEvent(std::int32_t) override
        {
            entered = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } sink;

    auto route = std::make_unique<CThreadRoute>();
    ASSERT_EQ(route->start(), 1);
    std::int32_t id;
    ASSERT_EQ(route->addEvent(&sink, &id), 1);
    route->getEventHandle(id)->set();
    while (!sink.entered)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Lets the sink go once the time-out has been reported.
    std::thread releaser([&] {
        waitForLine("清除事件(1:50)标志位失败!", 5000);
        sink.release = true;
    });
    route->stop(50);
    releaser.join();
    EXPECT_NE(errorFile().find("清除事件(1:50)标志位失败!"), std::string::npos);
    // The thread is gone: a second start makes a new one.
    EXPECT_EQ(route->start(), 1);
    route->stop(3000);
}
