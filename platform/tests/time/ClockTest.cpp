#include "platform/thread/ThreadId.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

TEST(Clock, TickIsMonotonicAndLocalTimeMatchesEpoch)
{
    auto a = Platform::Clock::tickMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto b = Platform::Clock::tickMs();
    EXPECT_GE(b - a, 4u);

    // 2026-12-16 00:05:12.042 UTC; compare against localtime_r of the same second.
    const std::int64_t ms = 1797379512042LL;
    auto lt = Platform::Clock::toLocal(ms);
    std::time_t secs = 1797379512;
    std::tm ref{};
    localtime_r(&secs, &ref);
    EXPECT_EQ(lt.milliseconds, 42);
    EXPECT_EQ(lt.tm.tm_min, ref.tm_min);
    EXPECT_EQ(lt.tm.tm_mday, ref.tm_mday);
}

TEST(ThreadId, DistinctPerThreadAndStable)
{
    auto main1 = Platform::ThreadId::current();
    EXPECT_EQ(main1, Platform::ThreadId::current());
    std::uint32_t other = 0;
    std::thread t([&] { other = Platform::ThreadId::current(); });
    t.join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, main1);
}
