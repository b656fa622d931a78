#include "LogTestSupport.h"
#include "tessel/log/LogManager.h"
#include "tessel/log/LogSource.h"
#include "tessel/log/LogSourceData.h"

#include <gtest/gtest.h>

#include <regex>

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

    ASSERT_EQ(rec.lines.size(), 4u);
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
