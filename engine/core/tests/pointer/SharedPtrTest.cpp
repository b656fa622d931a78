#include "engine/core/pointer/SharedPtr.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/pointer/ReleasePolicyDeleteT.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <set>
#include <thread>
#include <vector>

namespace
{
struct Shared
{
    static std::atomic<int> destroyed;
    virtual ~Shared() { ++destroyed; }
};
std::atomic<int> Shared::destroyed{0};

using Ptr = Ogre::Ext::SharedPtr<Shared>;

class SharedPointers : public ::testing::Test
{
protected:
    void SetUp() override { Shared::destroyed = 0; }
};

TEST_F(SharedPointers, ReleasingAnEmptyPointerDoesNothing)
{
    Ptr empty;
    empty.release();
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.getUseCount(), 0);
}

TEST_F(SharedPointers, CopiesShareOneCount)
{
    Ptr first(new Shared);
    {
        Ptr second(first);
        Ptr third;
        third = second;
        EXPECT_EQ(first.getUseCount(), 3);
        third = third; // self-assignment keeps the count
        EXPECT_EQ(first.getUseCount(), 3);
    }
    EXPECT_EQ(first.getUseCount(), 1);
    EXPECT_EQ(Shared::destroyed.load(), 0);
    first.release();
    EXPECT_EQ(Shared::destroyed.load(), 1);
    EXPECT_TRUE(first.isNull());
}

TEST_F(SharedPointers, AssignBindsARawPointer)
{
    Shared* object = new Shared;
    Ptr ptr(object);
    Ptr copy(ptr);
    ptr.assign(object); // the pointer already held: nothing changes
    EXPECT_EQ(ptr.getUseCount(), 2);

    ptr.assign(nullptr); // a fresh counter of 1 over null
    EXPECT_TRUE(ptr.isNull());
    EXPECT_EQ(ptr.getUseCount(), 1);
    EXPECT_EQ(copy.getUseCount(), 1);
    EXPECT_EQ(Shared::destroyed.load(), 0);
    ptr.release(); // calls the policy with null
    copy.release();
    EXPECT_EQ(Shared::destroyed.load(), 1);
}

TEST_F(SharedPointers, SwapExchangesWithoutCounting)
{
    Ptr a(new Shared), b;
    Shared* raw = a.get();
    a.swap(b);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(b.getUseCount(), 1);
}

TEST_F(SharedPointers, TheLastReleaseOnAnyThreadDestroysOnce)
{
    Ptr origin(new Shared);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(
            [copy = origin]() mutable
            {
                for (int i = 0; i < 10000; ++i)
                {
                    Ptr again(copy);
                    Ptr other;
                    other = again;
                }
                copy.release();
            });
    origin.release();
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Shared::destroyed.load(), 1);
}

struct Plain
{
    static int destroyed;
    ~Plain() { ++destroyed; }
};
int Plain::destroyed = 0;

TEST_F(SharedPointers, DeleteTPolicyDestroysAndFreesEngineMemory)
{
    Plain* object = new (Ogre::engineMalloc(sizeof(Plain))) Plain;
    {
        Ogre::Ext::SharedPtr<Plain, Ogre::ReferenceCounter, Ogre::ReleasePolicyDeleteT<Plain>> ptr(object);
    }
    EXPECT_EQ(Plain::destroyed, 1);
}

TEST_F(SharedPointers, OrderFollowsThePointees)
{
    Ptr a(new Shared), b(new Shared);
    std::set<Ptr> set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(a.getUseCount(), 2);
}
} // namespace
