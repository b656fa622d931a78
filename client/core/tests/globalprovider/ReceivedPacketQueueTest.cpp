#include "client/core/globalprovider/ReceivedPacketBlock.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(ReceivedPacketQueue, OldestFirstAcrossThreads)
{
    ReceivedPacketQueue q;
    ReceivedPacket p;
    EXPECT_FALSE(q.popReceivedPacket(p));
    std::thread producer([&] {
        for (std::uint8_t i = 0; i < 100; ++i)
            q.pushReceivedPacket(ReceivedPacket{new std::uint8_t[1]{i}, 1});
    });
    producer.join();
    for (std::uint8_t i = 0; i < 100; ++i)
    {
        ASSERT_TRUE(q.popReceivedPacket(p));
        EXPECT_EQ(p.length, 1u);
        EXPECT_EQ(p.data[0], i);
        delete[] p.data;
    }
    EXPECT_FALSE(q.popReceivedPacket(p));
    // Packets left behind are freed with the queue (checked by the sanitizer build).
    q.pushReceivedPacket(ReceivedPacket{new std::uint8_t[8], 8});
}

namespace
{
std::vector<std::uint8_t> bytesOf(std::uint32_t n, std::uint8_t seed)
{
    std::vector<std::uint8_t> b(n);
    for (std::uint32_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(seed + i);
    return b;
}
} // namespace

TEST(ReceivedPacketQueue, StagedPacketsAppearWithTheirBatchInOrder)
{
    ReceivedPacketQueue q;
    ReceivedPacket p;
    const auto a = bytesOf(5, 1), b = bytesOf(16892, 2), c = bytesOf(1, 3);
    ASSERT_TRUE(q.stageReceivedPacket(a.data(), 5));
    ASSERT_TRUE(q.stageReceivedPacket(b.data(), 16892));
    EXPECT_FALSE(q.popReceivedPacket(p)) << "staged packets are not published yet";
    q.flushStaged();
    // A packet of another producer comes after the batch published before it.
    q.pushReceivedPacket(ReceivedPacket{new std::uint8_t[1]{9}, 1});
    ASSERT_TRUE(q.stageReceivedPacket(c.data(), 1));
    q.flushStaged();
    EXPECT_EQ(q.size(), 4u);

    const std::vector<std::vector<std::uint8_t>> expected = {a, b, {9}, c};
    for (const auto& e : expected)
    {
        ASSERT_TRUE(q.popReceivedPacket(p));
        EXPECT_EQ(std::vector<std::uint8_t>(p.data, p.data + p.length), e);
        releaseReceivedPacket(p);
        EXPECT_EQ(p.data, nullptr);
    }
    EXPECT_FALSE(q.popReceivedPacket(p));
    EXPECT_EQ(q.size(), 0u);
}

TEST(ReceivedPacketQueue, BlocksGoBackToThePoolWhenTheirPacketsAreReleased)
{
    ReceivedPacketQueue q;
    const auto big = bytesOf(16000, 7);
    // Enough packets for several blocks; a large batch is published on its own.
    const int count = 40;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(q.stageReceivedPacket(big.data(), static_cast<std::uint32_t>(big.size())));
    q.flushStaged();
    EXPECT_EQ(q.getPool().getSpareCount(), 0u) << "blocks in use are not spare";
    std::vector<ReceivedPacket> taken(count);
    for (auto& p : taken)
        ASSERT_TRUE(q.popReceivedPacket(p));
    for (auto& p : taken)
    {
        ASSERT_EQ(p.length, big.size());
        EXPECT_EQ(p.data[15999], big[15999]);
        releaseReceivedPacket(p);
    }
    // Every block but the one still being filled is back.
    const std::size_t spare = q.getPool().getSpareCount();
    EXPECT_GE(spare, static_cast<std::size_t>(count / 4 - 1));
    // And the next packets reuse them rather than new memory.
    ASSERT_TRUE(q.stageReceivedPacket(big.data(), static_cast<std::uint32_t>(big.size())));
    ASSERT_TRUE(q.stageReceivedPacket(big.data(), static_cast<std::uint32_t>(big.size())));
    EXPECT_LE(q.getPool().getSpareCount(), spare);
}

TEST(ReceivedPacketQueue, RefusesAPacketLargerThanABlock)
{
    ReceivedPacketQueue q;
    std::vector<std::uint8_t> huge(ReceivedPacketBlock::Size + 1);
    EXPECT_FALSE(q.stageReceivedPacket(huge.data(), static_cast<std::uint32_t>(huge.size())));
    EXPECT_FALSE(q.stageReceivedPacket(huge.data(), ReceivedPacketBlock::MaxPacket + 1));
    q.flushStaged();
    ReceivedPacket p;
    EXPECT_FALSE(q.popReceivedPacket(p));
    // The largest fills a block of its own and keeps its length in the record.
    const auto largest = bytesOf(ReceivedPacketBlock::MaxPacket, 4);
    ASSERT_TRUE(q.stageReceivedPacket(largest.data(), ReceivedPacketBlock::MaxPacket));
    q.flushStaged();
    ASSERT_TRUE(q.popReceivedPacket(p));
    EXPECT_EQ(std::vector<std::uint8_t>(p.data, p.data + p.length), largest);
    releaseReceivedPacket(p);
}

TEST(ReceivedPacketQueue, PublishesOnItsOwnWhenManyPacketsWait)
{
    ReceivedPacketQueue q;
    const std::uint8_t one = 1;
    for (std::size_t i = 0; i < ReceivedPacketQueue::MaxStaged; ++i)
        ASSERT_TRUE(q.stageReceivedPacket(&one, 1));
    EXPECT_EQ(q.size(), ReceivedPacketQueue::MaxStaged);
    // Staged, published and half-taken packets are all freed with the queue (sanitizer build).
    ReceivedPacket p;
    ASSERT_TRUE(q.popReceivedPacket(p));
    releaseReceivedPacket(p);
    ASSERT_TRUE(q.stageReceivedPacket(&one, 1));
}

TEST(ReceivedPacketQueue, PacketsStagedOnOneThreadAreTakenOnAnother)
{
    ReceivedPacketQueue q;
    const int count = 20000;
    std::thread producer([&] {
        for (int i = 0; i < count; ++i)
        {
            const std::uint8_t b[3] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0xAB};
            ASSERT_TRUE(q.stageReceivedPacket(b, 3));
            if (i % 7 == 0)
                q.flushStaged();
        }
        q.flushStaged();
    });
    int taken = 0;
    while (taken < count)
    {
        ReceivedPacket p;
        if (!q.popReceivedPacket(p))
            continue;
        ASSERT_EQ(p.length, 3u);
        EXPECT_EQ(p.data[0] | (p.data[1] << 8), taken & 0xFFFF);
        releaseReceivedPacket(p);
        ++taken;
    }
    producer.join();
}

// Releases on the consumer thread are counted per block and taken off in one step;
// releases elsewhere, and a consumer that moves to another thread, must still
// bring every block back once all its packets are released and the queue is drained.
TEST(ReceivedPacketQueue, BlocksComeBackWhicheverThreadReleasesOrConsumes)
{
    struct Case
    {
        const char* name;
        bool firstHalfElsewhere; // released on another thread
        bool firstHalfConsumedElsewhere; // popped and released by an earlier consumer thread
        bool evensFirst; // the consumer releases every other packet, then the rest
    };
    const Case cases[] = {
        {"all on the consumer", false, false, false},
        {"half released on another thread", true, false, false},
        {"consumer moves to another thread", false, true, false},
        // Each block's count is kept, handed back and kept again as releases go back to it.
        {"released out of order, back and forth between blocks", false, false, true},
    };
    const auto big = bytesOf(16000, 5);
    const int count = 40;
    for (const Case& c : cases)
    {
        ReceivedPacketQueue q;
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(q.stageReceivedPacket(big.data(), static_cast<std::uint32_t>(big.size())));
        q.flushStaged();
        // One more (staged only) opens the next block: the forty are all in sealed blocks.
        ASSERT_TRUE(q.stageReceivedPacket(big.data(), static_cast<std::uint32_t>(big.size())));
        std::vector<ReceivedPacket> taken(count);
        int from = 0;
        if (c.firstHalfConsumedElsewhere)
        {
            std::thread earlier([&] {
                for (int i = 0; i < count / 2; ++i)
                {
                    ASSERT_TRUE(q.popReceivedPacket(taken[i]));
                    releaseReceivedPacket(taken[i]);
                }
            });
            earlier.join();
            from = count / 2;
        }
        for (int i = from; i < count; ++i)
            ASSERT_TRUE(q.popReceivedPacket(taken[i])) << c.name;
        if (c.firstHalfElsewhere)
        {
            std::thread other([&] {
                for (int i = 0; i < count / 2; ++i)
                    releaseReceivedPacket(taken[i]);
            });
            other.join();
            from = count / 2;
        }
        for (int pass = c.evensFirst ? 0 : 1; pass < 2; ++pass)
            for (int i = from; i < count; ++i)
            {
                if (c.evensFirst && (i % 2 != 0) == (pass == 0))
                    continue;
                EXPECT_EQ(taken[i].data[15999], big[15999]) << c.name;
                releaseReceivedPacket(taken[i]);
            }
        ReceivedPacket p;
        EXPECT_FALSE(q.popReceivedPacket(p));
        // Drained: every block of the forty is back.
        EXPECT_GE(q.getPool().getSpareCount(), static_cast<std::size_t>(count / 4)) << c.name;
    }
}

namespace
{
// count frames of `length`-byte packets back to back, as the link cuts them.
std::vector<std::uint8_t> framesOf(int count, std::uint32_t length, std::uint8_t seed)
{
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t size = length + 2;
        out.insert(out.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8), 0xEE, 0xEE});
        const auto b = bytesOf(length, static_cast<std::uint8_t>(seed + i));
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}
} // namespace

// Runs of frames are copied whole; their packets come out in order with single
// packets staged around them, whether the run fits the block being filled, needs
// a new one, or is larger than any block.
TEST(ReceivedPacketQueue, RunsOfFramesComeOutAsTheirPackets)
{
    struct Case
    {
        const char* name;
        std::uint32_t before; // a single packet staged first (0: none)
        int frames;
        std::uint32_t length;
    };
    const Case cases[] = {
        {"small run after a small packet", 5, 3, 8},
        {"run that does not fit the filled block", 60000, 3, 3000},
        {"run larger than a block", 0, 5, 16000},
    };
    for (const Case& c : cases)
    {
        ReceivedPacketQueue q;
        const auto first = bytesOf(c.before, 40);
        const auto run = framesOf(c.frames, c.length, 50);
        const auto last = bytesOf(7, 60);
        if (c.before)
        {
            ASSERT_TRUE(q.stageReceivedPacket(first.data(), c.before)) << c.name;
        }
        ASSERT_TRUE(q.stageFrames(run.data(), static_cast<std::uint32_t>(run.size()), static_cast<std::uint32_t>(c.frames)))
            << c.name;
        ASSERT_TRUE(q.stageReceivedPacket(last.data(), 7)) << c.name;
        ASSERT_TRUE(q.flushStaged());

        std::vector<std::vector<std::uint8_t>> expected;
        if (c.before)
            expected.push_back(first);
        for (int i = 0; i < c.frames; ++i)
            expected.push_back(bytesOf(c.length, static_cast<std::uint8_t>(50 + i)));
        expected.push_back(last);
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const auto& e = expected[i];
            // Counted also part-way through a run being taken.
            EXPECT_EQ(q.size(), expected.size() - i) << c.name;
            ReceivedPacket p;
            ASSERT_TRUE(q.popReceivedPacket(p)) << c.name;
            EXPECT_EQ(std::vector<std::uint8_t>(p.data, p.data + p.length), e) << c.name;
            releaseReceivedPacket(p);
        }
        ReceivedPacket none;
        EXPECT_FALSE(q.popReceivedPacket(none)) << c.name;
    }
}

TEST(ReceivedPacketQueue, PublishesARunOnItsOwnWhenManyPacketsWait)
{
    ReceivedPacketQueue q;
    const auto run = framesOf(static_cast<int>(ReceivedPacketQueue::MaxStaged), 1, 1);
    ASSERT_TRUE(q.stageFrames(run.data(), static_cast<std::uint32_t>(run.size()),
                              static_cast<std::uint32_t>(ReceivedPacketQueue::MaxStaged)));
    EXPECT_EQ(q.size(), ReceivedPacketQueue::MaxStaged);
}

TEST(ReceivedPacketQueue, ARunLargerThanABlockStopsAtASizeBeyondItsEnd)
{
    ReceivedPacketQueue q;
    auto run = framesOf(5, 16000, 1);
    // The last frame claims more bytes than the run holds: the packets before it are
    // staged, nothing is read past the run.
    const std::size_t last = 4 * 16004;
    run[last] = 0xFF;
    run[last + 1] = 0xFF;
    EXPECT_FALSE(q.stageFrames(run.data(), static_cast<std::uint32_t>(run.size()), 5));
    ASSERT_TRUE(q.flushStaged());
    EXPECT_EQ(q.size(), 4u);
}
