#include "LogTestSupport.h"
#include "platform/thread/ThreadId.h"
#include "tessel/log/LogManager.h"
#include "tessel/log/LogSource.h"
#include "tessel/log/LogSourceData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

using namespace Tessel;

namespace
{
// A source attached to a private manager, so tests do not see the process's loggers.
struct Attached : LogSource
{
    Attached(const char* name, LogManager& m, LogSource* parent = nullptr) : LogSource(name, parent) { setManager(&m); }
};
} // namespace

TEST(LogSource, LineFormAndCutting)
{
    LogManager manager;
    RecordingLogger rec;
    manager.registerLogger(&rec, 1, false);
    Attached src("<Client>", manager);

    src.log(5, "Client\\src\\client\\Frame\\DriverFrame", 453, "x");
    src.log(5, "a/b/c", 1, "already ends\n");
    src.log(5, "plain", 2, "y");
    std::string longText(5000, 'z');
    src.log(5, "f", 3, longText.c_str());
    src.log(5, "a\\b/c\\back.cpp", 4, "m");
    src.log(5, "a/b\\c/slash.cpp", 5, "m");
    // A header that alone passes the limit is cut like a text.
    const std::string longFile(5000, 'f');
    src.log(5, longFile.c_str(), -7, "lost");
    std::string otherThreadLine;
    std::thread([&] {
        src.log(5, "t", 6, "other");
        otherThreadLine = rec.lines.back().second;
    }).join();

    ASSERT_EQ(rec.lines.size(), 8u);
    const std::string& longHeader = rec.lines[6].second;
    EXPECT_EQ(longHeader.size(), static_cast<std::size_t>(LogSource::MaxLine) + 1);
    EXPECT_EQ(longHeader.back(), '\n');
    EXPECT_EQ(longHeader.find("lost"), std::string::npos);
    // The thread field is the calling thread's id, each thread its own.
    std::ostringstream hex;
    hex << std::hex << Platform::ThreadId::current();
    EXPECT_NE(rec.lines[0].second.find("|453|" + hex.str() + "|x"), std::string::npos) << hex.str();
    EXPECT_EQ(otherThreadLine.find("|6|" + hex.str() + "|"), std::string::npos) << otherThreadLine;
    EXPECT_TRUE(std::regex_search(otherThreadLine, std::regex(R"(\|t\|6\|[0-9a-f]+\|other\n$)"))) << otherThreadLine;
    EXPECT_NE(rec.lines[4].second.find("|back.cpp|4|"), std::string::npos) << rec.lines[4].second;
    EXPECT_NE(rec.lines[5].second.find("|slash.cpp|5|"), std::string::npos) << rec.lines[5].second;
    EXPECT_TRUE(std::regex_match(rec.lines[0].second,
                                 std::regex(R"(E\|\d{4} \d\d:\d\d:\d\d\.\d{3}\|<Client>\|DriverFrame\|453\|[0-9a-f]+\|x\n)")))
        << rec.lines[0].second;
    EXPECT_TRUE(std::regex_search(rec.lines[1].second, std::regex(R"(\|c\|1\|[0-9a-f]+\|already ends\n$)")));
    EXPECT_EQ(rec.lines[1].second.find("\n\n"), std::string::npos);
    EXPECT_NE(rec.lines[2].second.find("|plain|2|"), std::string::npos);
    const std::string& cut = rec.lines[3].second;
    EXPECT_EQ(cut.size(), static_cast<std::size_t>(LogSource::MaxLine) + 1);
    EXPECT_EQ(cut.back(), '\n');
    EXPECT_NE(cut[cut.size() - 2], '\n');
    manager.unregisterLogger(&rec);
}

TEST(LogSource, UnattachedWritesNothingAndNamesFollowParents)
{
    LogSource loose("loose");
    loose.log(5, "f", 1, "nobody hears");
    loose.logRaw(5, "raw");
    EXPECT_TRUE(loose.isEnabled(7));
    EXPECT_FALSE(loose.isEnabled(6));

    LogSource parent("P");
    LogSource child("X", &parent);
    EXPECT_STREQ(child.getName(), "P.X");
    LogSource dotted("A.B", &parent);
    EXPECT_STREQ(dotted.getName(), "P.B");
    dotted.setName("N");
    EXPECT_STREQ(dotted.getName(), "P.N");
    dotted.setParent(nullptr);
    EXPECT_STREQ(dotted.getName(), "N");
}

TEST(LogManager, ThresholdsFollowLoggers)
{
    LogManager manager;
    Attached a("FCL", manager);
    EXPECT_EQ(a.getLevel(), 7);
    EXPECT_FALSE(a.isEnabled(5));

    RecordingLogger global;
    manager.registerLogger(&global, 1, false);
    manager.registerLogger(&global, 4, false); // second registration changes nothing
    EXPECT_EQ(manager.minLevel(), 1);
    EXPECT_EQ(a.getLevel(), 1);

    a.log(0, "f", 1, "level zero");
    EXPECT_TRUE(global.lines.empty());
    a.log(5, "f", 1, "five");
    EXPECT_EQ(global.lines.size(), 1u);

    manager.setLoggerLevel(&global, 6);
    EXPECT_EQ(a.getLevel(), 6);
    manager.unregisterLogger(&global);
    EXPECT_EQ(a.getLevel(), 7);
    EXPECT_EQ(manager.minLevel(), 7);
}

TEST(LogManager, PerSourceLoggersMatchNames)
{
    LogManager manager;
    RecordingLogger onlyClient("<Client>");
    Attached fcl("FCL", manager);
    Attached early("<Client>", manager);
    manager.registerLogger(&onlyClient, 2, true);
    Attached late("<Client>", manager); // attached by addSource after the registration

    EXPECT_EQ(fcl.getLevel(), 7);
    EXPECT_EQ(early.getLevel(), 2);
    EXPECT_EQ(late.getLevel(), 2);
    fcl.log(5, "f", 1, "fcl");
    early.log(5, "f", 1, "early");
    late.log(5, "f", 1, "late");
    ASSERT_EQ(onlyClient.lines.size(), 2u);
    EXPECT_NE(onlyClient.lines[0].second.find("early"), std::string::npos);
    EXPECT_NE(onlyClient.lines[1].second.find("late"), std::string::npos);

    manager.unregisterLogger(&onlyClient);
    EXPECT_EQ(early.getLevel(), 7);
    EXPECT_TRUE(early.data()->loggers.empty());
}

TEST(LogSource, LineNumbersOfEverySign)
{
    LogManager manager;
    RecordingLogger rec;
    manager.registerLogger(&rec, 1, false);
    Attached src("S", manager);
    for (int line : {0, -7, 2147483647, -2147483647 - 1})
        src.log(5, "f.cpp", line, "t");
    ASSERT_EQ(rec.lines.size(), 4u);
    const char* expected[] = {"|S|f.cpp|0|", "|S|f.cpp|-7|", "|S|f.cpp|2147483647|", "|S|f.cpp|-2147483648|"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(rec.lines[i].second.find(expected[i]), std::string::npos) << rec.lines[i].second;
    manager.unregisterLogger(&rec);
}

// Lines reach global loggers without the manager's lock: a logger whose
// unregistering has returned must still never be called again.
TEST(LogManager, ALoggerIsNotCalledOnceItsUnregisteringReturned)
{
    struct Watched : Tessel::ILogger
    {
        std::atomic<bool> gone{false};
        std::atomic<int> lateCalls{0};
        std::atomic<int> calls{0};
        void write(int, const char*) override
        {
            if (gone.load())
                ++lateCalls;
            ++calls;
        }
        bool accepts(const char*) override { return true; }
    };
    LogManager manager;
    Watched keep; // stays registered throughout
    manager.registerLogger(&keep, 1, false);
    Attached src("S", manager);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < 3; ++i)
        writers.emplace_back([&] {
            while (!stop.load())
                src.log(5, "f", 1, "x");
        });
    int total = 0;
    for (int round = 0; round < 200; ++round)
    {
        Watched w;
        manager.registerLogger(&w, 1, false);
        while (w.calls.load() == 0)
            std::this_thread::yield();
        manager.unregisterLogger(&w);
        w.gone = true;
        // A per-source logger in between takes lines onto the locked path and back.
        RecordingLogger perSource("S");
        manager.registerLogger(&perSource, 1, true);
        manager.unregisterLogger(&perSource);
        std::this_thread::yield();
        EXPECT_EQ(w.lateCalls.load(), 0);
        total += w.calls.load();
    }
    stop = true;
    for (auto& t : writers)
        t.join();
    EXPECT_GT(total, 0);
    manager.unregisterLogger(&keep);
}

TEST(LogManager, ALoggerMayLogAndUnregisterFromItsOwnWrite)
{
    LogManager manager;
    Attached src("S", manager);
    struct Reentrant : Tessel::ILogger
    {
        LogManager* manager = nullptr;
        LogSource* source = nullptr;
        int calls = 0;
        void write(int, const char*) override
        {
            if (++calls == 1)
            {
                source->log(5, "f", 2, "nested"); // a line of its own, while in a line
                manager->unregisterLogger(this);   // returns: this thread's own line does not hold it
            }
        }
        bool accepts(const char*) override { return true; }
    } logger;
    logger.manager = &manager;
    logger.source = &src;
    manager.registerLogger(&logger, 1, false);
    src.log(5, "f", 1, "outer");
    EXPECT_EQ(logger.calls, 2);
    src.log(5, "f", 3, "after");
    EXPECT_EQ(logger.calls, 2);
}
