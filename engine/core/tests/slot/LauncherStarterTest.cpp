#include "engine/core/slot/LauncherStarter.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

using Ogre::LauncherStarter;

namespace
{
struct SplitCase
{
    const char* line;
    std::vector<std::string> words;
};

TEST(LauncherStarter, SplitsTheCommandLineIntoWords)
{
    const SplitCase cases[] = {
        {"", {}},
        {"  Launcher.exe   -x\t-y ", {"Launcher.exe", "-x", "-y"}},
        {"\"my dir/Launcher\" \"a b\" c\"d e\"", {"my dir/Launcher", "a b", "cd e"}},
        {"run \"\"", {"run", ""}},
        {"a;rm -rf x|b", {"a;rm", "-rf", "x|b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(LauncherStarter::splitCommandLine(c.line), c.words) << c.line;
}

bool waitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void writeConfig(const std::string& commandLine, const std::string& directory)
{
    ASSERT_EQ(::mkdir("config", 0755), 0);
    std::ofstream out("config/RuzoDirodazavu.cfg");
    out << "[General]\nLauncherCommandLine=" << commandLine << "\nLauncherDirectory=" << directory << "\n";
}

// Shell syntax in the setting reaches the program as plain words: nothing is run but
// the named program, in the named directory.
TEST(LauncherStarter, StartsTheConfiguredProgramWithoutAShell)
{
    EngineTest::ScopedWorkDir dir;
    ASSERT_EQ(::mkdir("launcher", 0755), 0);
    writeConfig("/usr/bin/touch \"made;touch injected\" second", dir.path() + "/launcher");
    EXPECT_TRUE(LauncherStarter().startLauncher());
    ASSERT_TRUE(waitForFile("launcher/made;touch injected"));
    ASSERT_TRUE(waitForFile("launcher/second"));
    EXPECT_FALSE(std::filesystem::exists("launcher/injected"));
}

TEST(LauncherStarter, RefusesMissingSettingsAndPrograms)
{
    EngineTest::ScopedWorkDir dir;
    EXPECT_FALSE(LauncherStarter("config/none.cfg").startLauncher());
    writeConfig("", "");
    EXPECT_FALSE(LauncherStarter().startLauncher());
    EXPECT_FALSE(LauncherStarter::launchProgram("", {dir.path() + "/no-such-program"}));
    EXPECT_FALSE(LauncherStarter::launchProgram("", {}));
}
} // namespace
