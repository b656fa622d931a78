#include "../log/LogTestSupport.h"
#include "tessel/crashdump/CrashDump.h"
#include "KorvTestPath.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <thread>

namespace
{
// Runs the crash child in a folder; its wait status, or -1 when it did not end in time.
int runChild(const std::filesystem::path& dir, const char* mode)
{
    pid_t pid = ::fork();
    if (pid == 0)
    {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(100);
        ::execl(KORV_CRASH_CHILD, KORV_CRASH_CHILD, mode, static_cast<char*>(nullptr));
        ::_exit(101);
    }
    int status = 0;
    for (int i = 0; i < 600; ++i)
    {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// "Client_yy-mm-dd-hh-mm-ss" followed by the extension.
bool isStamped(const std::string& name, const std::string& extension)
{
    const std::string stem = "Client_";
    if (name.size() != stem.size() + 17 + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    for (std::size_t i = 0; i < 17; ++i)
    {
        char c = name[stem.size() + i];
        if (i % 3 == 2 ? c != '-' : !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::vector<std::filesystem::path> filesWith(const std::filesystem::path& dir, const std::string& extension)
{
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == extension)
            out.push_back(e.path());
    return out;
}
} // namespace

TEST(CrashReportTest, WriteToAddressZeroLeavesReportAndDump)
{
    TempDir dir;
    int status = runChild(dir.path, "write0");
    ASSERT_NE(-1, status) << "the child hung";
    ASSERT_TRUE(WIFSIGNALED(status)) << "without a listener the default handling ends the process";
    EXPECT_EQ(SIGSEGV, WTERMSIG(status));

    auto logs = filesWith(dir.path, ".log");
    auto dumps = filesWith(dir.path, ".dmp");
    ASSERT_EQ(1u, logs.size());
    ASSERT_EQ(1u, dumps.size());
    EXPECT_TRUE(isStamped(logs[0].filename().string(), ".log")) << logs[0];
    EXPECT_TRUE(isStamped(dumps[0].filename().string(), ".dmp")) << dumps[0];
    EXPECT_EQ("KORVDMP1", readAll(dumps[0]).substr(0, 8));

    std::string report = readAll(logs[0]);
    EXPECT_EQ(0u, report.find("Access Violation (0xc0000005) tessel_crash_child at ")) << report.substr(0, 200);
    EXPECT_NE(std::string::npos, report.find("Write to location 00000000 caused an access violation.\n"));
    EXPECT_EQ(std::string::npos, report.find('\r')) << "report lines end in a single line feed";
    EXPECT_NE(std::string::npos, report.find("Operating system:  "));
    EXPECT_NE(std::string::npos, report.find("\nModule List:\n"));
    EXPECT_NE(std::string::npos, report.find("   Company:    Korvellin test\n"));
    EXPECT_NE(std::string::npos, report.find("   ProdVer:    1.2.3.4\n"));
    EXPECT_NE(std::string::npos, report.find("Process List:\n"));
    EXPECT_NE(std::string::npos, report.find("\nContext:\n"));
    std::size_t stack = report.find("\nCall stack:\n");
    ASSERT_NE(std::string::npos, stack);
    // The first frame is the faulting function, with its source line.
    std::size_t frame = report.find('\n', report.find('\n', stack + 1) + 1) + 1;
    std::string first = report.substr(frame, report.find('\n', frame) - frame);
    EXPECT_NE(std::string::npos, first.find("crashByWritingToNull+")) << first;
    EXPECT_NE(std::string::npos, first.find("CrashChild.cpp line ")) << first;
    EXPECT_NE(std::string::npos, report.find("main+", frame));
}

TEST(CrashReportTest, ListenerRewritesLinesAndEndsTheProcess)
{
    TempDir dir;
    int status = runChild(dir.path, "listener");
    ASSERT_NE(-1, status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(128 + SIGSEGV, WEXITSTATUS(status)) << "the listener asked to end the process";
    auto logs = filesWith(dir.path, ".log");
    ASSERT_EQ(1u, logs.size());
    std::string report = readAll(logs[0]);
    EXPECT_NE(std::string::npos, report.find("\nCALL STACK (rewritten):\n"));
    EXPECT_EQ(std::string::npos, report.find("\nCall stack:\n"));
    EXPECT_NE(std::string::npos, report.find("\nlistener was here\n"));
}

TEST(CrashReportTest, SecondCrashInsideTheHandlerDoesNotHang)
{
    TempDir dir;
    int status = runChild(dir.path, "nested");
    ASSERT_NE(-1, status) << "the child hung";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(128 + SIGSEGV, WEXITSTATUS(status));
    EXPECT_TRUE(filesWith(dir.path, ".log").empty()) << "nothing more is written";
}

TEST(CrashReportTest, UntimedNamesAndSwitches)
{
    TempDir dir;
    int status = runChild(dir.path, "plain");
    ASSERT_NE(-1, status);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "out" / "Plain.log")) << "the folder is created";
    EXPECT_FALSE(std::filesystem::exists(dir.path / "out" / "Plain.dmp")) << "switch 7 off: no dump";
}

namespace
{
struct CountingListener : Tessel::ICrashDumpListener
{
    void onCrash(Tessel::ICrashDump*) override { ++crashes; }
    void onReportReady(Tessel::ICrashDump*, const Tessel::CrashContext*) override {}
    int getFilterResult(Tessel::ICrashDump*, const Tessel::CrashContext*) override { return 7; }
    void onReportLine(Tessel::ICrashDump*, char* line, int) override { lines.push_back(line); }
    int crashes = 0;
    std::vector<std::string> lines;
};

struct InstalledCrashDump : ::testing::Test
{
    InstalledCrashDump() { Tessel::installCrashDump(); }
    ~InstalledCrashDump() override { Tessel::uninstallCrashDump(); }
};
} // namespace

TEST_F(InstalledCrashDump, SwitchesAndListener)
{
    Tessel::CCrashDump* dump = Tessel::CCrashDump::instance();
    EXPECT_EQ(8u, Tessel::setCrashSection(8, 0));
    EXPECT_EQ(3u, Tessel::setCrashSection(3, 0));
    EXPECT_EQ(0, dump->section(3));
    EXPECT_EQ(1, dump->section(7));
    EXPECT_EQ(Tessel::CCrashDump::DumpWithIndirectMemory, dump->dumpType());

    CountingListener a, b;
    EXPECT_EQ(0, Tessel::setCrashListener(nullptr));
    EXPECT_EQ(1, Tessel::setCrashListener(&a));
    EXPECT_EQ(0, Tessel::setCrashListener(&b)) << "the first listener stays";
    Tessel::notifyCrashListener();
    EXPECT_EQ(1, a.crashes);
    EXPECT_EQ(7, Tessel::askCrashListener(nullptr));
    EXPECT_EQ(0, Tessel::removeCrashListener(&b));
    EXPECT_EQ(1, Tessel::removeCrashListener(&a));
    EXPECT_EQ(0, Tessel::askCrashListener(nullptr));
}

TEST_F(InstalledCrashDump, LongReportLinesAreSplit)
{
    Tessel::CCrashDump* dump = Tessel::CCrashDump::instance();
    CountingListener l;
    Tessel::setCrashListener(&l);
    std::string longLine(5000, 'x');
    dump->writeLine(longLine.c_str());
    dump->writeLine("short\r");
    Tessel::removeCrashListener(&l);
    ASSERT_EQ(3u, l.lines.size());
    EXPECT_EQ(std::string(4096, 'x'), l.lines[0]);
    EXPECT_EQ(std::string(904, 'x') + "\n", l.lines[1]);
    EXPECT_EQ("short\r\n", l.lines[2]) << "only the carriage return just before the line feed goes";
    EXPECT_EQ(std::string(5000, 'x') + "\nshort\r\n", dump->report());
}

namespace
{
std::vector<std::string> s_written;
void onFileWritten(const char* path)
{
    s_written.push_back(path);
}
} // namespace

TEST_F(InstalledCrashDump, WriteDumpFileOnRequest)
{
    TempDir dir;
    Tessel::setCrashFileCallback(onFileWritten);
    Tessel::ICrashDump* dump = Tessel::activeCrashDump();
    std::string prefix = (dir.path / "manual-").string();
    EXPECT_EQ(1, dump->writeDumpFile(prefix.c_str(), nullptr));
    EXPECT_TRUE(s_written.empty()) << "nothing is written without a crash";
    Tessel::CrashContext crash;
    crash.code = 0x80000003;
    EXPECT_EQ(1, dump->writeDumpFile(prefix.c_str(), &crash));
    ASSERT_EQ(1u, s_written.size());
    EXPECT_STREQ(s_written[0].c_str(), dump->getDumpFileName());
    std::string name = std::filesystem::path(s_written[0]).filename().string();
    EXPECT_EQ(0u, name.find("manual-20")) << name; // "%s%d-%02d%02d-%02d%02d%02d.dmp"
    EXPECT_EQ(std::string("manual-2026-1216-200512.dmp").size(), name.size()) << name;
    EXPECT_EQ("KORVDMP1", readAll(s_written[0]).substr(0, 8));
    s_written.clear();
}

TEST(CrashDumpNames, ExceptionNamesAndNullContexts)
{
    Tessel::CCrashDump* dump = Tessel::CCrashDump::instance();
    Tessel::CrashContext crash;
    crash.code = 0xC0000094;
    EXPECT_STREQ("Integer Divide by Zero", dump->getExceptionName(&crash));
    crash.code = 0x12345678;
    EXPECT_STREQ("Unknown Exception", dump->getExceptionName(&crash));
    EXPECT_STREQ("Unknown Exception", dump->getExceptionName(nullptr));
    EXPECT_EQ(0u, dump->getExceptionCode(nullptr));
    EXPECT_EQ(0u, dump->getCrashOffset(nullptr));
    EXPECT_STREQ("Unknown", dump->getCrashModule(nullptr));
    EXPECT_STREQ("Unavailable!", dump->getCallStack());
    crash.address = reinterpret_cast<std::uint64_t>(&runChild);
    EXPECT_STREQ("tessel_crashdump_tests", dump->getCrashModule(&crash));
    EXPECT_LT(dump->getCrashOffset(&crash), crash.address);
    Tessel::uninstallCrashDump();
}
