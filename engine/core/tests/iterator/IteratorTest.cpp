#include "engine/core/iterator/ListIterator.h"
#include "engine/core/iterator/MapIterator.h"
#include "engine/core/iterator/MutexListIterator.h"
#include "engine/core/iterator/MutexMapIterator.h"
#include "engine/core/iterator/SetIterator.h"
#include "engine/core/iterator/VectorIterator.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
bool lockedElsewhere(Platform::CriticalSection& section)
{
    bool taken = false;
    std::thread other(
        [&]
        {
            taken = section.tryLock();
            if (taken)
                section.unlock();
        });
    other.join();
    return !taken;
}

TEST(Iterators, EmptyContainersHaveNothing)
{
    std::vector<int> vector;
    std::map<int, int> map;
    EXPECT_FALSE(Ogre::Ext::VectorIterator<std::vector<int>>(vector).hasMore());
    EXPECT_FALSE((Ogre::Ext::MapIterator<std::map<int, int>>(map).hasMore()));
}

TEST(Iterators, SequencesAndSetsInOrder)
{
    std::list<std::string> list{"a", "b"};
    Ogre::ListIterator<std::list<std::string>> listIt(list);
    EXPECT_EQ(listIt.getNext(), "a");
    EXPECT_EQ(listIt.getNext(), "b");
    EXPECT_FALSE(listIt.hasMore());

    std::set<int> set{3, 1, 2};
    Ogre::SetIterator<std::set<int>> setIt(set);
    std::vector<int> seen;
    while (setIt.hasMore())
        seen.push_back(setIt.getNext());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // An iterator goes through its base; a copy walks on its own.
    std::vector<int> vector{4, 5};
    std::unique_ptr<Ogre::ListIterator<std::vector<int>>> base(
        new Ogre::Ext::VectorIterator<std::vector<int>>(vector));
    Ogre::ListIterator<std::vector<int>> copy = *base;
    EXPECT_EQ(base->getNext(), 4);
    EXPECT_EQ(copy.getNext(), 4);
    EXPECT_EQ(base->getNext(), 5);
}

TEST(Iterators, MapsGiveValuesInKeyOrder)
{
    std::map<int, std::string> map{{2, "two"}, {1, "one"}, {3, "three"}};
    Ogre::Ext::MapIterator<std::map<int, std::string>> it(map);
    EXPECT_EQ(it.peekNextKey(), 1);
    EXPECT_EQ(it.peekNextKey(), 1);
    EXPECT_EQ(it.getNext(), "one");
    it.moveNext();
    EXPECT_EQ(it.peekNextKey(), 3);
    EXPECT_EQ(it.getNext(), "three");
    EXPECT_FALSE(it.hasMore());
}

TEST(MutexIterators, HoldTheOwnersLockWhileAnyCopyLives)
{
    Platform::CriticalSection ownerLock;
    std::list<int> locations{1, 2};
    {
        Ogre::MutexListIterator<std::list<int>> it(locations, ownerLock);
        EXPECT_TRUE(lockedElsewhere(ownerLock));
        auto copy = std::make_unique<Ogre::MutexListIterator<std::list<int>>>(it);
        EXPECT_EQ(copy->getNext(), 1);
        {
            Ogre::MutexListIterator<std::list<int>> gone(it);
        }
        EXPECT_TRUE(lockedElsewhere(ownerLock));
        copy.reset();
        EXPECT_TRUE(lockedElsewhere(ownerLock));
    }
    EXPECT_FALSE(lockedElsewhere(ownerLock));
}

TEST(MutexIterators, ReentrantOnTheOwningThread)
{
    Platform::CriticalSection ownerLock;
    std::map<std::string, int> managers{{"a", 1}};
    ownerLock.lock();
    {
        Ogre::MutexMapIterator<std::map<std::string, int>> it(managers, ownerLock);
        EXPECT_EQ(it.getNext(), 1);
    }
    // Still held once, by the explicit lock.
    EXPECT_TRUE(lockedElsewhere(ownerLock));
    ownerLock.unlock();
    EXPECT_FALSE(lockedElsewhere(ownerLock));
}

TEST(MutexIterators, AChangingThreadWaitsForTheIterator)
{
    Platform::CriticalSection ownerLock;
    std::list<int> locations{1};
    std::atomic<bool> changed{false};
    std::unique_ptr<std::thread> writer;
    {
        Ogre::MutexListIterator<std::list<int>> it(locations, ownerLock);
        writer = std::make_unique<std::thread>(
            [&]
            {
                Platform::CriticalSectionGuard guard(ownerLock);
                locations.push_back(2);
                changed = true;
            });
        for (int i = 0; i < 20 && !changed; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(changed.load());
        EXPECT_EQ(it.getNext(), 1);
        EXPECT_FALSE(it.hasMore());
    }
    writer->join();
    EXPECT_TRUE(changed.load());
    EXPECT_EQ(locations.size(), 2u);
}
} // namespace
