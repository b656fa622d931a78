#include "LogTestSupport.h"
#include "tessel/log/CTraceFile.h"
#include "tessel/log/LogFileWriter.h"
#include "tessel/log/LogSource.h"
#include "tessel/log/TraceLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <set>
#include <thread>

using namespace Tessel;
namespace fs = std::filesystem;

namespace
{
std::vector<fs::path> filesIn(const fs::path& dir)
{
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string line20(int i)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "line %013d\n", i); // 19 chars + line feed
    return buf;
}
} // namespace

TEST(TraceFile, ClientLineReachesTheTraceLogAfterFlush)
{
    TempDir tmp;
    CwdGuard cwd(tmp.path);
    createTraceLogger();
    CTraceFile file;
    ASSERT_TRUE(file.open("log/", "client", true));
    EXPECT_TRUE(std::regex_match(std::string(file.getFileName()),
                                 std::regex(R"(log/client\(0\)_\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\.log)")))
        << file.getFileName();
    addTraceSink(&file);
    {
        TraceLogSource client("<Client>");
        ASSERT_TRUE(client.isEnabled(5));
        client.log(5, "Client\\src\\client\\Frame\\DriverFrame", 453, "x");
        EXPECT_EQ(readAll(file.getFileName()), ""); // deferred until the frame flushes
        flushTrace();
    }
    auto lines = readLines(file.getFileName());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0],
                                 std::regex(R"(E\|\d{4} \d\d:\d\d:\d\d\.\d{3}\|<Client>\|DriverFrame\|453\|[0-9a-f]+\|x)")))
        << lines[0];
    removeTraceSink(&file);
    destroyTraceLogger();

    // The next file of the same object takes the next number.
    ASSERT_TRUE(file.open("log/", "client", false));
    EXPECT_STREQ(file.getFileName(), "log/client(1).log");
}

TEST(TraceFile, RollsOverWithoutLosingLines)
{
    TempDir tmp;
    CTraceFile file;
    ASSERT_TRUE(file.open(tmp.path.string().c_str(), "t", false));
    file.setSizeLimit(1000);
    TraceItem item;
    const int total = 250;
    for (int i = 0; i < total; ++i)
        file.write(item, line20(i).c_str());
    file.close();

    auto files = filesIn(tmp.path);
    ASSERT_EQ(files.size(), 3u); // rolled at line 100 and line 200
    auto first = readLines(files[0]);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.back(), "**** 日志文件过大, 另起新文件[" + files[1].string() + "] ****");
    auto second = readLines(files[1]);
    EXPECT_EQ(second.front(), "line 0000000000099");

    int seen = 0;
    for (auto& f : files)
        for (auto& l : readLines(f))
            if (l.rfind("line ", 0) == 0)
            {
                EXPECT_EQ(l + "\n", line20(seen++));
            }
    EXPECT_EQ(seen, total);
}

TEST(TraceFile, FailedRollOverKeepsWritingTheOldFile)
{
    TempDir tmp;
    CTraceFile file;
    ASSERT_TRUE(file.open(tmp.path.string().c_str(), "t", false));
    std::string oldName = file.getFileName();
    fs::create_directories(tmp.path / "t(1).log"); // the next name cannot be opened as a file
    file.setSizeLimit(100);
    TraceItem item;
    for (int i = 0; i < 100 + 9999; ++i)
        file.write(item, line20(i).c_str());
    EXPECT_EQ(std::string(file.getFileName()), oldName);

    auto lines = readLines(oldName);
    ASSERT_EQ(lines.size(), 100u + 9999u + 1u);
    EXPECT_EQ(lines[99], "**** 日志文件过大, 另起新文件失败, 还是接着写老文件吧 ****");
    EXPECT_EQ(lines[100], "line 0000000000099"); // the line being written is kept
    EXPECT_EQ(lines.back(), "line 0000000010098");
    // The size check is postponed: the next 9,999 lines stayed in this file, then it tries
    // again with the next number, which can be opened.
    file.write(item, line20(10099).c_str());
    EXPECT_EQ(readLines(oldName).back(), "**** 日志文件过大, 另起新文件[" + (tmp.path / "t(2).log").string() + "] ****");
    EXPECT_EQ(readLines(tmp.path / "t(2).log"), std::vector<std::string>{"line 0000000010099"});
}

TEST(TraceFile, WriteBeforeOpenDoesNothing)
{
    CTraceFile file;
    TraceItem item;
    file.write(item, "x\n");
    EXPECT_STREQ(file.getFileName(), "");
}

TEST(LogFileWriter, NameForms)
{
    TempDir tmp;
    std::string dir = tmp.path.string();
    struct Case
    {
        bool stamped;
        int limit;
        const char* pattern;
    } cases[] = {
        {true, -1, R"(w_\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\.log)"},
        {true, 5000, R"(w\(0\)_\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\.log)"},
        {false, -1, R"(w\.log)"},
        {false, 5000, R"(w\(0\)\.log)"},
    };
    for (const auto& c : cases)
    {
        LogFileWriter w;
        ASSERT_TRUE(w.open("w", dir.c_str(), c.stamped, c.limit));
        std::string name = fs::path(w.getFileName()).filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex(c.pattern))) << name;
        w.write("hello\n");
        w.writeRaw("raw", 3);
        w.close();
        EXPECT_EQ(readAll(fs::path(dir) / name), "hello\nraw");
    }
    LogFileWriter exact;
    ASSERT_TRUE(exact.openFile((dir + "/sub\\x.log").c_str()));
    EXPECT_TRUE(fs::exists(fs::path(dir) / "sub" / "x.log"));
}

TEST(TraceFile, FourThreadsAllLinesArriveWhole)
{
    TempDir tmp;
    createTraceLogger();
    CTraceFile file;
    ASSERT_TRUE(file.open(tmp.path.string().c_str(), "mt", false));
    addTraceSink(&file);
    TraceLogSource src("<Client>");
    const int perThread = 500;
    std::atomic<int> running{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
            {
                std::string text = "t" + std::to_string(t) + " n" + std::to_string(i) + " " + std::string(40, 'a' + t);
                src.log(5, "mt.cpp", t, text.c_str());
            }
            --running;
        });
    while (running.load() > 0)
        flushTrace(); // the main loop flushes while workers log
    for (auto& th : threads)
        th.join();
    flushTrace();
    removeTraceSink(&file);
    destroyTraceLogger();

    auto lines = readLines(file.getFileName());
    ASSERT_EQ(lines.size(), 4u * perThread);
    std::set<std::string> seen;
    std::regex form(R"(E\|[^|]+\|<Client>\|mt\.cpp\|(\d)\|[0-9a-f]+\|t(\d) n(\d+) ([a-d]{40}))");
    for (auto& l : lines)
    {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, form)) << l;
        EXPECT_EQ(m[1], m[2]);
        EXPECT_EQ(m[4].str(), std::string(40, static_cast<char>('a' + std::stoi(m[2]))));
        EXPECT_TRUE(seen.insert(m[2].str() + ":" + m[3].str()).second);
    }
}
