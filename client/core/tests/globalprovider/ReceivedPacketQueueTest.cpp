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
