#include "LogTestSupport.h"
#include "tessel/log/TraceMgr.h"

#include <gtest/gtest.h>

using namespace Tessel;

TEST(TraceMgr, CleansLinesAndMapsLevels)
{
    TraceMgr mgr;
    mgr.setDeferred(false);
    RecordingSink sink;
    mgr.addSink(&sink);
    mgr.write("text  \r\n", 5);
    mgr.write(" \t\r\n", 5);
    mgr.write("seven", 7);
    mgr.write("zero", 0);
    // Already clean, one blank too many, and a blank line feed before the last.
    mgr.write("as given\n", 5);
    mgr.write("two feeds\n\n", 5);
    mgr.write("tail \n", 5);
    mgr.write("\n", 5);
    ASSERT_EQ(sink.items.size(), 8u);
    EXPECT_EQ(sink.items[0], std::make_pair(5, std::string("text\n")));
    EXPECT_EQ(sink.items[1], std::make_pair(5, std::string("\n")));
    EXPECT_EQ(sink.items[2], std::make_pair(1, std::string("seven\n")));
    EXPECT_EQ(sink.items[3].first, 1);
    EXPECT_EQ(sink.items[4].second, "as given\n");
    EXPECT_EQ(sink.items[5].second, "two feeds\n");
    EXPECT_EQ(sink.items[6].second, "tail\n");
    EXPECT_EQ(sink.items[7].second, "\n");
}

TEST(TraceMgr, DeferredUntilFlushInOrder)
{
    TraceMgr mgr;
    int late = mgr.registerModule("late");
    EXPECT_EQ(late, 2);
    EXPECT_EQ(mgr.registerModule("late"), 2);
    RecordingSink sink;
    mgr.addSink(&sink);
    // A sink added later hears of every module so far, in id order.
    ASSERT_EQ(sink.modules.size(), 3u);
    EXPECT_EQ(sink.modules[0], std::make_pair(0, std::string("")));
    EXPECT_EQ(sink.modules[1], std::make_pair(1, std::string("公共库")));
    EXPECT_EQ(sink.modules[2], std::make_pair(2, std::string("late")));

    mgr.write("one", 5);
    mgr.write("two", 5);
    EXPECT_TRUE(sink.items.empty());
    mgr.flush();
    EXPECT_EQ(mgr.queued(), 0u);
    ASSERT_EQ(sink.items.size(), 2u);
    EXPECT_EQ(sink.items[0].second, "one\n");
    EXPECT_EQ(sink.items[1].second, "two\n");

    mgr.write("three", 5);
    mgr.setDeferred(false); // leaving deferred mode flushes first
    EXPECT_EQ(sink.items.size(), 3u);
    mgr.removeSink(&sink);
    mgr.write("gone", 5);
    EXPECT_EQ(sink.items.size(), 3u);
}

TEST(TraceMgr, LinesOfAnyLengthArriveWhole)
{
    TraceMgr mgr;
    mgr.setDeferred(false);
    RecordingSink sink;
    mgr.addSink(&sink);
    for (std::size_t n : {std::size_t(4095), std::size_t(4096), std::size_t(4097), std::size_t(20000)})
        mgr.write((std::string(n, 'a') + " \n").c_str(), 5);
    ASSERT_EQ(sink.items.size(), 4u);
    EXPECT_EQ(sink.items[0].second, std::string(4095, 'a') + "\n");
    EXPECT_EQ(sink.items[1].second, std::string(4096, 'a') + "\n");
    EXPECT_EQ(sink.items[2].second, std::string(4097, 'a') + "\n");
    EXPECT_EQ(sink.items[3].second, std::string(20000, 'a') + "\n");
}
