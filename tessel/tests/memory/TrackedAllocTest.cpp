#include "../event/LogCapture.h"
#include "tessel/memory/GlobalData.h"
#include "tessel/memory/MemoryTracker.h"
#include "tessel/memory/PoolNew.h"

#include <gtest/gtest.h>

using namespace Tessel;

namespace
{
// Each test names its own class literal, so its sites are its own.
struct Widget
{
    static int destroyed;
    explicit Widget(int v = 7) : value(v) {}
    ~Widget() { ++destroyed; }
    int value;
    double weight = 1.5;
};
int Widget::destroyed = 0;

AllocSite site(const char* type, const char* file, int line)
{
    AllocSite s;
    EXPECT_TRUE(GlobalData::getMemoryTracker()->findSite(type, file, line, &s));
    return s;
}

const char* const ThisFile = __FILE__;
} // namespace

TEST(PoolNew, CountZeroTouchesNothing)
{
    static const char* const type = "WidgetZero";
    MemPool_M* pool = GlobalData::getObjectPool();
    const std::uint32_t pages = pool->getTotalPageBytes();
    EXPECT_EQ(poolNew<Widget>(pool, type, ThisFile, 10, 0, false), nullptr);
    EXPECT_EQ(pool->getTotalPageBytes(), pages);
    EXPECT_TRUE(GlobalData::getMemoryTracker()->getSites(type).empty());
}

TEST(PoolNew, SitesCountAllocationsAndBytesExactly)
{
    static const char* const type = "WidgetSites";
    MemPool_M* pool = GlobalData::getObjectPool();
    const std::uint32_t one = sizeof(Widget) + TrackHeaderSize;
    const std::uint32_t array = 3 * sizeof(Widget) + TrackHeaderSize + TrackCountSize;

    Widget* a = poolNew<Widget>(pool, type, ThisFile, 100, 1, false);
    Widget* b = poolNew<Widget>(pool, type, ThisFile, 100, 1, false);
    Widget* c = poolNew<Widget>(pool, type, ThisFile, 200, 3, true);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 8, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % 8, 0u);

    AllocSite s100 = site(type, ThisFile, 100);
    EXPECT_EQ(s100.allocCount, 2u);
    EXPECT_EQ(s100.bytes, std::int64_t(2 * one));
    AllocSite s200 = site(type, ThisFile, 200);
    EXPECT_EQ(s200.allocCount, 1u);
    EXPECT_EQ(s200.bytes, std::int64_t(array));
    const auto sites = GlobalData::getMemoryTracker()->getSites(type);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].line, 100);
    EXPECT_EQ(sites[1].line, 200);

    for (int i = 0; i < 3; ++i)
        new (c + i) Widget(i);
    Widget::destroyed = 0;
    poolDelete(c, pool, true, true);
    EXPECT_EQ(Widget::destroyed, 3);
    s200 = site(type, ThisFile, 200);
    EXPECT_EQ(s200.freeCount, 1u);
    EXPECT_EQ(s200.bytes, 0);

    poolDelete(a, pool, false, false);
    EXPECT_EQ(Widget::destroyed, 3);
    s100 = site(type, ThisFile, 100);
    EXPECT_EQ(s100.freeCount, 1u);
    EXPECT_EQ(s100.bytes, std::int64_t(one));
    poolDelete(b, pool, false, false);
}

TEST(PoolNew, ForeignHeadersAreRefusedAndKept)
{
    static const char* const type = "WidgetBad";
    MemPool_M* pool = GlobalData::getObjectPool();
    struct Case
    {
        const char* what;
        void (*damage)(char* object);
        const char* logged;
    };
    const Case cases[] = {
        {"type below the user range",
         [](char* o) {
             reinterpret_cast<TrackHeader*>(o - TrackHeaderSize)->pDataType =
                 reinterpret_cast<const char*>(0x100);
         },
         "pDataType"},
        {"file above the user range",
         [](char* o)
         {
             reinterpret_cast<TrackHeader*>(o - TrackHeaderSize)->pFileName =
                 reinterpret_cast<const char*>(~std::uintptr_t(0) - 8);
         },
         "pFileName"},
        {"negative line",
         [](char* o) { reinterpret_cast<TrackHeader*>(o - TrackHeaderSize)->nFileLine = -1; },
         "nFileLine >= 0"},
    };
    for (const Case& c : cases)
    {
        Widget* w = poolCreate<Widget>(pool, type, ThisFile, 300, 42);
        ASSERT_NE(w, nullptr);
        TrackHeader saved = *reinterpret_cast<TrackHeader*>(reinterpret_cast<char*>(w) - TrackHeaderSize);
        c.damage(reinterpret_cast<char*>(w));
        Widget::destroyed = 0;
        const AllocSite before = site(type, ThisFile, 300);
        LogCapture log;
        poolDestroy(w, pool);
        EXPECT_EQ(log.count(c.logged), 1) << c.what;
        EXPECT_EQ(Widget::destroyed, 0) << c.what;
        EXPECT_EQ(site(type, ThisFile, 300).freeCount, before.freeCount) << c.what;
        EXPECT_EQ(w->value, 42) << c.what; // still allocated and intact
        *reinterpret_cast<TrackHeader*>(reinterpret_cast<char*>(w) - TrackHeaderSize) = saved;
        poolDestroy(w, pool);
        EXPECT_EQ(Widget::destroyed, 1) << c.what;
    }

    // A stored count of 0 is refused as well.
    Widget* arr = poolNew<Widget>(pool, type, ThisFile, 301, 2, true);
    auto* count =
        reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(arr) - TrackHeaderSize - TrackCountSize);
    *count = 0;
    LogCapture log;
    poolDelete(arr, pool, true, false);
    EXPECT_EQ(log.count("nDataCount >= 1"), 1);
    EXPECT_EQ(site(type, ThisFile, 301).freeCount, 0u);
    *count = 2;
    poolDelete(arr, pool, true, false);
    EXPECT_EQ(site(type, ThisFile, 301).freeCount, 1u);
}

TEST(PoolNew, SharedPoolObjectsAndTheMacros)
{
    MemPool_M* pool = GlobalData::getSharedPool();
    Widget* w = TESSEL_POOL_CREATE(pool, Widget, 9);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->value, 9);
    const TrackHeader h = *reinterpret_cast<const TrackHeader*>(reinterpret_cast<char*>(w) - TrackHeaderSize);
    EXPECT_STREQ(h.pDataType, "Widget");
    EXPECT_STREQ(h.pFileName, __FILE__);
    const std::uint64_t allocs = site(h.pDataType, h.pFileName, h.nFileLine).allocCount;
    TESSEL_POOL_DESTROY(pool, w);
    AllocSite s = site(h.pDataType, h.pFileName, h.nFileLine);
    EXPECT_EQ(s.allocCount, allocs);
    EXPECT_EQ(s.freeCount, allocs);
}

TEST(MemoryTracker, UnknownSitesAndNullNamesChangeNothing)
{
    MemoryTracker tracker;
    tracker.onAlloc(16, nullptr, "f", 1);
    tracker.onFree(16, "NeverSeen", "f", 1);
    EXPECT_TRUE(tracker.getSites("NeverSeen").empty());
    static const char* const type = "T";
    tracker.onAlloc(16, type, "f", 1);
    tracker.onFree(16, type, "f", 2);
    AllocSite s;
    ASSERT_TRUE(tracker.findSite(type, "f", 1, &s));
    EXPECT_EQ(s.freeCount, 0u);
    EXPECT_EQ(s.bytes, 16);
}

TEST(GlobalData, NamedEntriesRegisterOnceAndAreFoundByFirstKey)
{
    SingleNameEntry first(9101, 1, 2, "first");
    EXPECT_GE(first.index, 0);
    EXPECT_EQ(GlobalData::findSingleName(9101), first.index);
    LogCapture log;
    SingleNameEntry again(9101, 1, 2, "again");
    EXPECT_EQ(again.index, -1);
    EXPECT_EQ(log.count("AddSingleName find exist class name"), 1);
    SingleNameEntry other(9101, 1, 3, "other");
    EXPECT_EQ(other.index, first.index + 1);
    EXPECT_EQ(GlobalData::findSingleName(9101), first.index);
    EXPECT_EQ(GlobalData::findSingleName(-77), -1);
}
