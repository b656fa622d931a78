#include "tessel/handle/HandleMgr.h"
#include "../event/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tessel;

namespace
{
struct Data
{
    std::uint32_t word0;
    std::uint32_t word1;
};
using Mgr = HandleMgr<Data>;

std::uint32_t handleOf(std::uint32_t magic, std::uint32_t index)
{
    return (magic << 20) | index;
}
} // namespace

TEST(HandleMgr, AcquireBindsTheNamedSlotAndRefusesABusyOne)
{
    Mgr mgr(81920);
    std::uint32_t h = 0x00100005;
    Data* slot = mgr.AcquireFromIndex(&h);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->word0, 0u);
    EXPECT_EQ(slot->word1, 0u);
    slot->word0 = 42;
    EXPECT_EQ(mgr.get(0x00100005), slot);
    EXPECT_EQ(mgr.getUsedCount(), 1u);

    LogCapture log;
    std::uint32_t other = 0x00200005;
    EXPECT_EQ(mgr.AcquireFromIndex(&other), nullptr);
    EXPECT_EQ(log.count("index:5正在被使用"), 1);
    // A stale generation of the same slot does not resolve.
    EXPECT_EQ(mgr.get(0x00200005), nullptr);
    EXPECT_EQ(mgr.get(0), nullptr);
}

TEST(HandleMgr, ReleaseAdvancesTheGenerationAndRefusesStaleHandles)
{
    Mgr mgr(81920);
    std::uint32_t h = handleOf(3, 77);
    Data* slot = mgr.AcquireFromIndex(&h);
    slot->word0 = 9;
    mgr.Release(h);
    EXPECT_EQ(mgr.get(h), nullptr);
    EXPECT_EQ(mgr.handleWord(77), 4u);
    EXPECT_EQ(mgr.getUsedCount(), 0u);

    LogCapture log;
    mgr.Release(h);
    EXPECT_EQ(log.count("无效句柄不能释放\n"), 1);
    mgr.Release(handleOf(1, 0xFFFFF));
    EXPECT_EQ(log.count("不小于当前最大容量:81920"), 1);

    // Reacquired, the slot reads as zero again.
    std::uint32_t again = handleOf(4, 77);
    Data* reused = mgr.AcquireFromIndex(&again);
    ASSERT_EQ(reused, slot);
    EXPECT_EQ(reused->word0, 0u);

    // The generation wraps from 0xFFF to 1, never to 0.
    std::uint32_t last = handleOf(0xFFF, 12);
    mgr.AcquireFromIndex(&last);
    mgr.Release(last);
    EXPECT_EQ(mgr.handleWord(12), 1u);
}

TEST(HandleMgr, MagicZeroIsAcquiredButNeverResolvedOrReleased)
{
    Mgr mgr(81920);
    std::uint32_t h = handleOf(0, 9);
    ASSERT_NE(mgr.AcquireFromIndex(&h), nullptr);
    EXPECT_EQ(mgr.get(h), nullptr);
    LogCapture log;
    mgr.Release(h);
    EXPECT_EQ(log.count("无效句柄不能释放"), 1);
    EXPECT_EQ(mgr.getUsedCount(), 1u);
}

TEST(HandleMgr, GrowsInStepsUpToTheMaximum)
{
    struct Case
    {
        std::uint32_t index;
        std::uint32_t capacity;
    };
    for (const Case& c : {Case{90000, 90112}, Case{0xFFFFF, 0x100000}, Case{81919, 81920}})
    {
        Mgr mgr(81920);
        std::uint32_t h = handleOf(1, c.index);
        Data* slot = mgr.AcquireFromIndex(&h);
        ASSERT_NE(slot, nullptr) << c.index;
        EXPECT_EQ(mgr.getCapacity(), c.capacity) << c.index;
        EXPECT_EQ(mgr.get(h), slot);
    }

    // Growth keeps what was stored, and every new slot is free.
    Mgr mgr(4);
    std::uint32_t low = handleOf(1, 2);
    mgr.AcquireFromIndex(&low)->word0 = 5;
    std::uint32_t high = handleOf(1, 9000);
    ASSERT_NE(mgr.AcquireFromIndex(&high), nullptr);
    EXPECT_EQ(mgr.getCapacity(), 4u + 8192u * 2);
    EXPECT_EQ(mgr.get(low)->word0, 5u);
    for (std::uint32_t i : {0u, 3u, 4u, 8999u, 9001u, 16387u})
    {
        std::uint32_t h = handleOf(1, i);
        EXPECT_NE(mgr.AcquireFromIndex(&h), nullptr) << i;
    }
}

TEST(HandleMgr, CapacityLimitsAreLogged)
{
    Mgr mgr(16);
    LogCapture log;
    EXPECT_FALSE(mgr.increaseCappcity(0x100001));
    EXPECT_EQ(log.count("大于 最大容量:1048576"), 1);
    EXPECT_FALSE(mgr.increaseCappcity(16));
    EXPECT_EQ(log.count("不大于 currentCapacity:16"), 1);
    EXPECT_EQ(mgr.getCapacity(), 16u);
}
