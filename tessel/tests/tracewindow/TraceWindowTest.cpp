#include "../log/LogTestSupport.h"
#include "tessel/log/TraceItem.h"
#include "tessel/log/TraceLogger.h"
#include "tessel/log/TraceMgr.h"
#include "tessel/tracewindow/CTraceInteralRichEdit.h"
#include "tessel/tracewindow/CTraceRichEdit.h"
#include "tessel/tracewindow/TraceConsole.h"

#include <gtest/gtest.h>

#include <cstdio>

using Tessel::CTraceInteralRichEdit;
using Tessel::CTraceRichEdit;
using Tessel::TraceConsole;

namespace
{
// A console on a temporary file with a clock the test moves.
struct ConsoleFixture : ::testing::Test
{
    ConsoleFixture() : out(std::tmpfile()), console(out, [this] { return now; }) {}
    ~ConsoleFixture() override { std::fclose(out); }
    std::string shown()
    {
        std::fflush(out);
        std::rewind(out);
        std::string s;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), out)) > 0)
            s.append(buf, n);
        return s;
    }
    void write(CTraceRichEdit& sink, int level, const std::string& text)
    {
        Tessel::TraceItem item;
        item.level = level;
        sink.write(item, text.c_str());
    }

    std::FILE* out;
    std::uint64_t now = 1000;
    TraceConsole console;
    int owner = 0;
};
} // namespace

TEST(TraceRichEditColours, ByLevel)
{
    struct Case
    {
        int level;
        std::uint32_t colour;
    } cases[] = {{1, 0x808080}, {2, 0x800000}, {3, 0xFF0000}, {4, 0x7B0092}, {5, 0x0000FF}, {0, 0xFF0000}, {6, 0xFF0000}};
    for (const Case& c : cases)
        EXPECT_EQ(c.colour, CTraceRichEdit::colourOf(c.level)) << c.level;
}

using TraceWindowTest = ConsoleFixture;

TEST_F(TraceWindowTest, LinesAppearInBatchesOnTheTimer)
{
    CTraceRichEdit sink;
    ASSERT_TRUE(sink.attach(&console, &owner, 2));
    EXPECT_TRUE(console.hasTimer(CTraceRichEdit::TimerId));
    write(sink, 5, "first\n");
    write(sink, 1, "second\n");
    EXPECT_EQ(2u, sink.pendingCount());
    now += 199;
    console.pump();
    EXPECT_EQ("", console.text()) << "nothing is drawn before the period has passed";
    now += 1;
    console.pump();
    EXPECT_EQ(0u, sink.pendingCount());
    EXPECT_EQ("first\nsecond\n", console.text());
    EXPECT_EQ("first\nsecond\n", shown()) << "plain lines when the output is not a terminal";
}

TEST_F(TraceWindowTest, OldestTextIsCutAtTheLimit)
{
    CTraceRichEdit sink;
    ASSERT_TRUE(sink.attach(&console, &owner, 0));
    console.append(std::string(32700, 'a').c_str(), 0);
    std::string line(99, 'b');
    line += '\n';
    write(sink, 3, line);
    sink.onTimer();
    EXPECT_EQ(CTraceRichEdit::TextLimit, console.textLength());
    EXPECT_EQ(std::string(32700 - 32, 'a') + line, console.text()) << "the first 32 characters go";
}

TEST_F(TraceWindowTest, AttachNeedsBothHandles)
{
    CTraceRichEdit sink;
    EXPECT_FALSE(sink.attach(nullptr, &owner, 0));
    EXPECT_FALSE(sink.attach(&console, nullptr, 0));
    EXPECT_FALSE(console.hasTimer(CTraceRichEdit::TimerId));
    ASSERT_TRUE(sink.attach(&console, &owner, 0));
    sink.detach();
    EXPECT_FALSE(console.hasTimer(CTraceRichEdit::TimerId));
}

TEST_F(TraceWindowTest, LinesForAMissingControlAreDropped)
{
    CTraceRichEdit sink;
    ASSERT_TRUE(sink.attach(&console, &owner, 0));
    write(sink, 5, "lost\n");
    console.destroy();
    sink.onTimer();
    EXPECT_EQ(0u, sink.pendingCount());
    EXPECT_EQ("", console.text());
}

TEST_F(TraceWindowTest, OwnWindowShowsTraceLinesFromTheTraceManager)
{
    Tessel::createTraceLogger();
    {
        CTraceInteralRichEdit window;
        ASSERT_TRUE(window.create(&owner, false, 2, out, [this] { return now; }));
        EXPECT_FALSE(window.isQuitOnClose());
        ASSERT_TRUE(Tessel::addTraceSink(&window));
        Tessel::traceMgr()->write("hello  \r\n", 4);
        Tessel::flushTrace();
        now += CTraceRichEdit::TimerPeriodMs;
        window.console()->pump();
        EXPECT_EQ("hello\n", window.console()->text());
        Tessel::removeTraceSink(&window);
        window.destroyWindow();
        EXPECT_EQ(nullptr, window.console());
    }
    Tessel::destroyTraceLogger();
}
