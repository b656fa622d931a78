#include "launcher/Launcher.h"
#include "platform/sharedmem/SharedMemory.h"
#include "tessel/cfgreader/IniConfig.h"
#include "KorvTestPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/korv-launcher-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir + "/config");
        m_request.clientDir = m_dir;
        m_request.mappingName = "korv-test-launcher-" + std::to_string(::getpid());
        m_request.address = "10.0.0.7";
        m_request.port = 9001;
        m_request.serverName = "华东电信一区";
        m_request.loginField2 = "token-2";
    }
    void TearDown() override
    {
        Platform::SharedMemory::remove(m_request.mappingName.c_str());
        fs::remove_all(m_dir);
    }
    std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_dir;
    LaunchRequest m_request;
};
} // namespace

TEST_F(LauncherTest, ClientTakesTheHandOverInItsFolder)
{
    const std::string original = "; area\n[userLancher]\nvalue=0\n[华东电信一区]\nip=1.1.1.1\n";
    std::ofstream(m_dir + "/config/Game.ini") << original;
    const std::string out = m_dir + "/out.txt";
    m_request.clientArgs = {KORV_LAUNCHER_TESTCLIENT, m_request.mappingName, "7"};

    Launcher launcher;
    ASSERT_TRUE(launcher.writeHandOver(m_request)) << launcher.error();
    // The client's report goes to a file: redirect this process's output meanwhile.
    std::fflush(stdout);
    const int saved = ::dup(1);
    std::FILE* file = std::fopen(out.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), 1);
    const int status = launcher.runClient(m_request);
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::fclose(file);
    EXPECT_EQ(status, 7);

    const std::string report = read(out);
    EXPECT_NE(report.find("cwd=" + fs::canonical(m_dir).string() + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("address=10.0.0.7\nport=9001\nserver=华东电信一区\nlogin2=token-2\n"), std::string::npos)
        << report;

    // The client marked the block taken; the launcher's switch is on, the rest of Game.ini kept.
    Platform::SharedMemory block;
    ASSERT_TRUE(block.open(m_request.mappingName.c_str()));
    const auto* bytes = static_cast<const unsigned char*>(block.map());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    block.close();
    Tessel::IniConfig game;
    ASSERT_TRUE(game.loadFile((m_dir + "/config/Game.ini").c_str()));
    EXPECT_EQ(game.getInt("userLancher", "value", 0), 1);
    EXPECT_STREQ(game.getString("华东电信一区", "ip", "").c_str(), "1.1.1.1");

    launcher.removeHandOver();
    EXPECT_FALSE(block.open(m_request.mappingName.c_str()));
    // Once the client has ended the folder is as the launcher found it.
    EXPECT_TRUE(launcher.restoreLaunchSetting()) << launcher.error();
    EXPECT_EQ(read(m_dir + "/config/Game.ini"), original);
}

// A folder already set for the launcher is never written, nor restored.
TEST_F(LauncherTest, AFolderSetForTheLauncherIsLeftAlone)
{
    const std::string original = "[userLancher]\n value = 1 \n";
    std::ofstream(m_dir + "/config/Game.ini") << original;
    Launcher launcher;
    ASSERT_TRUE(launcher.writeHandOver(m_request)) << launcher.error();
    EXPECT_TRUE(launcher.restoreLaunchSetting());
    EXPECT_EQ(read(m_dir + "/config/Game.ini"), original);
    launcher.removeHandOver();
}

TEST_F(LauncherTest, MissingGameIniIsCreatedAndBadStartsAreReported)
{
    Launcher launcher;
    ASSERT_TRUE(launcher.writeHandOver(m_request)) << launcher.error();
    EXPECT_EQ(read(m_dir + "/config/Game.ini"), "[userLancher]\nvalue=1\n");
    EXPECT_TRUE(launcher.restoreLaunchSetting());
    EXPECT_FALSE(fs::exists(m_dir + "/config/Game.ini")) << "a file the launcher made goes again";

    m_request.clientArgs = {m_dir + "/no-such-client"};
    EXPECT_EQ(launcher.runClient(m_request), -1);
    EXPECT_NE(launcher.error().find("no-such-client"), std::string::npos);
    m_request.clientArgs.clear();
    EXPECT_EQ(launcher.runClient(m_request), -1);

    LaunchRequest elsewhere = m_request;
    elsewhere.clientDir = m_dir + "/absent";
    Launcher second;
    EXPECT_FALSE(second.writeHandOver(elsewhere));
    EXPECT_NE(second.error().find("absent/config"), std::string::npos);
}
