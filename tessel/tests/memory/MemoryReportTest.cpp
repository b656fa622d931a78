#include "../log/LogTestSupport.h"
#include "tessel/memory/GlobalData.h"
#include "tessel/memory/MemPool_M.h"
#include "tessel/memory/MemoryTracker.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Tessel;

namespace
{
const char* const Stamp = R"(\d{8}-\d{6})";

std::vector<std::string> linesOf(const std::filesystem::path& p)
{
    std::vector<std::string> lines = readLines(p);
    for (std::string& l : lines)
    {
        EXPECT_FALSE(l.empty() || l.back() != '\r') << "lines end in CR LF: " << l;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
    }
    return lines;
}

// Two classes: one with a single site, one with three.
struct Fixture
{
    Fixture()
    {
        tracker.onAlloc(1536, solo, "solo.cpp", 5);
        for (int line : {1, 2, 3})
            tracker.onAlloc(1024, multi, "multi.cpp", line);
        tracker.onFree(1024, multi, "multi.cpp", 2);
    }
    // The map orders classes by the address of their names.
    bool soloFirst() const { return std::less<const char*>()(solo, multi); }

    MemoryTracker tracker;
    const char* solo = "Solo";
    const char* multi = "Multi";
    TempDir dir;
};
} // namespace

TEST(MemoryReport, UsageReportNamesItsFileAndAppendsWithOneHeader)
{
    Fixture f;
    char name[260] = "";
    MemoryTracker::writeUsageReport(f.dir.path.c_str(), name, &f.tracker, "Mem");
    ASSERT_TRUE(std::regex_match(name, std::regex(std::string("Mem-") + Stamp + "\\.csv"))) << name;
    const std::string kept = name;
    MemoryTracker::writeUsageReport(f.dir.path.c_str(), name, &f.tracker, "Mem");
    EXPECT_EQ(kept, name);

    const auto lines = linesOf(f.dir.path / name);
    // header, then per report: 1 solo line, 3 multi lines + summary, pool line.
    ASSERT_EQ(lines.size(), 1u + 2 * 6);
    EXPECT_EQ(lines[0], "时间\t数据类型名字\talloc次数\tfree次数\t当前占用内存(KB)\t所在文件\t所在文件行");

    const std::vector<std::string> soloLines = {std::string(Stamp) + R"(\tSolo\t1\t0\t1\.500\tsolo\.cpp\t5)"};
    const std::vector<std::string> multiLines = {
        std::string(Stamp) + R"(\tMulti\t1\t0\t1\.000\tmulti\.cpp\t1)",
        std::string(Stamp) + R"(\tMulti\t1\t1\t0\.000\tmulti\.cpp\t2)",
        std::string(Stamp) + R"(\tMulti\t1\t0\t1\.000\tmulti\.cpp\t3)",
        std::string(Stamp) + R"(\tMulti\t3\t1\t2\.000\t-\t-)",
    };
    std::vector<std::string> expected = f.soloFirst() ? soloLines : multiLines;
    const auto& second = f.soloFirst() ? multiLines : soloLines;
    expected.insert(expected.end(), second.begin(), second.end());
    const double poolKb = GlobalData::getObjectPool()->getTotalPageBytes() / 1024.0;
    char poolValue[64];
    std::snprintf(poolValue, sizeof(poolValue), "%.3f", poolKb);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[1 + i], std::regex(expected[i]))) << lines[1 + i];
    // GBK text stays out of the patterns (its trail bytes can be regex syntax).
    ASSERT_GT(lines[6].size(), 15u);
    EXPECT_TRUE(std::regex_match(lines[6].substr(0, 15), std::regex(Stamp)));
    EXPECT_EQ(lines[6].substr(15), std::string("\t总内存池已分配大小(BYTE)\t-\t-\t") + poolValue + "\t-\t-");
}

TEST(MemoryReport, LeakReportListsOnlyUnbalancedSites)
{
    Fixture f;
    // Balanced counts with bytes left over are not a leak.
    f.tracker.onAlloc(100, f.solo, "odd.cpp", 9);
    f.tracker.onFree(60, f.solo, "odd.cpp", 9);

    MemoryTracker::writeLeakReport(f.dir.path.c_str(), "Leak.csv", &f.tracker);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex(std::string("Leak\\.csv-") + Stamp + "\\.csv")));

    auto lines = linesOf(files[0]);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "时间\t数据类型名字\talloc次数\tfree次数\t泄漏内存(BYTE)\t所在文件\t所在行");
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].find("odd.cpp"), std::string::npos);
        EXPECT_EQ(lines[i].find("multi.cpp\t2"), std::string::npos);
    }

    // An existing file is appended to, without a second header.
    std::filesystem::rename(files[0], f.dir.path / "Leak.csv");
    MemoryTracker::writeLeakReport(f.dir.path.c_str(), "Leak.csv", &f.tracker);
    lines = linesOf(f.dir.path / "Leak.csv");
    EXPECT_EQ(lines.size(), 7u);
}

TEST(MemoryReport, UnwritableFolderWritesNothing)
{
    MemoryTracker tracker;
    char name[260] = "";
    MemoryTracker::writeUsageReport("/nonexistent-korv-dir", name, &tracker, "Mem");
    MemoryTracker::writeLeakReport("/nonexistent-korv-dir", "Leak", &tracker);
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-korv-dir"));
}
