#include "engine/core/thread/Thread.h"
#include "engine/core/thread/Event.h"
#include "engine/core/thread/RunnableAdapter.h"
#include "engine/core/thread/ThreadLocal.h"
#include "engine/core/thread/ThreadLocalStorage.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

namespace
{
class FunctionRunnable : public Ogre::Runnable
{
public:
    explicit FunctionRunnable(std::function<void()> body) : mBody(std::move(body)) {}
    void run() override { mBody(); }

private:
    std::function<void()> mBody;
};

// Counts the values destroyed, to see slots release their values.
struct Tracked
{
    static std::atomic<int> destroyed;
    int value = 0;
    ~Tracked() { ++destroyed; }
};
std::atomic<int> Tracked::destroyed{0};

TEST(ThreadLocal, EachThreadHasItsOwnValue)
{
    Ogre::ThreadLocal<int> counter;
    int& mine = counter.get();
    EXPECT_EQ(mine, 0);
    mine = 5;
    EXPECT_EQ(&counter.get(), &mine);

    int seenByStdThread = -1;
    std::thread plain(
        [&]
        {
            seenByStdThread = counter.get();
            counter.get() = 9;
        });
    plain.join();

    int seenByEngineThread = -1;
    FunctionRunnable body(
        [&]
        {
            seenByEngineThread = counter.get();
            counter.get() = 11;
        });
    Ogre::Thread engine;
    engine.start(body);
    engine.join();

    EXPECT_EQ(seenByStdThread, 0);
    EXPECT_EQ(seenByEngineThread, 0);
    EXPECT_EQ(counter.get(), 5);
}

TEST(ThreadLocal, TwoHoldersKeepSeparateValues)
{
    Ogre::ThreadLocal<std::string> a, b;
    a.get() = "a";
    b.get() = "b";
    EXPECT_EQ(a.get(), "a");
    EXPECT_EQ(b.get(), "b");
}

TEST(ThreadLocal, DestroyingAHolderRemovesOnlyTheCallingThreadsSlot)
{
    Tracked::destroyed = 0;
    auto holder = std::make_unique<Ogre::ThreadLocal<Tracked>>();
    Ogre::ThreadLocal<int> other;
    other.get() = 1;
    holder->get().value = 3;
    Ogre::ThreadLocalStorage& table = Ogre::ThreadLocalStorage::current();
    const std::size_t before = table.size();
    holder.reset();
    EXPECT_EQ(table.size(), before - 1);
    EXPECT_EQ(Tracked::destroyed.load(), 1);
    EXPECT_EQ(other.get(), 1);
}

TEST(ThreadLocal, DestroyingAnUnusedHolderDoesNothing)
{
    Ogre::ThreadLocal<int> used;
    used.get() = 1;
    const std::size_t before = Ogre::ThreadLocalStorage::current().size();
    {
        Ogre::ThreadLocal<int> unused;
    }
    EXPECT_EQ(Ogre::ThreadLocalStorage::current().size(), before);
}

// A static destroyed after the main thread's thread-locals, as a static codec is.
struct LateStatic
{
    Ogre::ThreadLocal<std::string> value;
    ~LateStatic()
    {
        if (Ogre::ThreadLocalStorage::currentIfAny())
            _exit(3); // the freed table is still handed out
        value.get() = "used after the table went"; // must not crash either
    }
};

void useLateStaticAndExit()
{
    static LateStatic late; // constructed in the child, destroyed by its exit
    late.value.get() = "compressed";
    std::exit(0);
}

TEST(ThreadLocalDeathTest, AStaticHolderOutlivingTheMainThreadsTableExitsCleanly)
{
    EXPECT_EXIT(useLateStaticAndExit(), ::testing::ExitedWithCode(0), "");
}

TEST(ThreadLocal, ClearingAnEngineThreadsTableReleasesItsValues)
{
    Tracked::destroyed = 0;
    Ogre::ThreadLocal<Tracked> holder;
    bool hadTable = false, tableGone = false;
    FunctionRunnable body(
        [&]
        {
            holder.get().value = 1;
            hadTable = Ogre::ThreadLocalStorage::currentIfAny() != nullptr;
            Ogre::ThreadLocalStorage::clear();
            tableGone = Ogre::ThreadLocalStorage::currentIfAny() == nullptr;
        });
    Ogre::Thread thread;
    thread.start(body);
    thread.join();
    EXPECT_TRUE(hadTable);
    EXPECT_TRUE(tableGone);
    EXPECT_EQ(Tracked::destroyed.load(), 1);
}

struct Worker
{
    int runs = 0;
    void work() { ++runs; }
};

TEST(Runnables, AdapterCallsTheMemberFunction)
{
    Worker worker;
    Ogre::RunnableAdapter<Worker> adapter(worker, &Worker::work);
    adapter.run();
    Ogre::Runnable& runnable = adapter;
    runnable(); // the default call operator runs run()
    EXPECT_EQ(worker.runs, 2);

    Ogre::Thread thread;
    thread.start(adapter);
    thread.join();
    EXPECT_EQ(worker.runs, 3);
}

TEST(Threads, IdsNamesAndCurrent)
{
    Ogre::Thread first;
    Ogre::Thread second;
    Ogre::Thread named("loader");
    EXPECT_GE(first.getId(), 1);
    EXPECT_EQ(second.getId(), first.getId() + 1);
    EXPECT_EQ(first.getName(), "#" + std::to_string(first.getId()));
    EXPECT_EQ(named.getName(), "loader");
    EXPECT_EQ(Ogre::Thread::current(), nullptr);

    Ogre::Thread* seen = nullptr;
    FunctionRunnable body([&] { seen = Ogre::Thread::current(); });
    first.start(body);
    first.join();
    EXPECT_EQ(seen, &first);
}

TEST(Threads, StartWhileRunningAndJoinTimeOut)
{
    Ogre::Event release;
    FunctionRunnable body([&] { release.wait(); });
    Ogre::Thread thread;
    thread.start(body);
    try
    {
        thread.start(body);
        ADD_FAILURE() << "started twice";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "thread already running");
    }
    try
    {
        thread.join(1);
        ADD_FAILURE() << "joined a running thread";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "time out");
    }
    release.set();
    thread.join();
    EXPECT_FALSE(thread.isRunning());
}

TEST(Threads, PriorityIsRecorded)
{
    Ogre::Thread thread;
    EXPECT_EQ(thread.getPriority(), Ogre::Thread::PRIO_NORMAL);
    thread.setPriority(Ogre::Thread::PRIO_NORMAL);
    thread.setPriority(Ogre::Thread::PRIO_LOW);
    EXPECT_EQ(thread.getPriority(), Ogre::Thread::PRIO_LOW);
}

TEST(Events, AutoResetAndTimedWait)
{
    Ogre::Event event;
    EXPECT_FALSE(event.wait(0));
    event.set();
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0)); // reset by the successful wait

    std::thread setter([&] { event.set(); });
    event.wait();
    setter.join();
    event.set();
    event.reset();
    EXPECT_FALSE(event.wait(0));
}
} // namespace
