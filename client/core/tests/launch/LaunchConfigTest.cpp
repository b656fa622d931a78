#include "../support/LogLineRecorder.h"
#include "../../../../tessel/tests/support/TempFolder.h"
#include "client/core/launch/LaunchConfig.h"
#include "platform/sharedmem/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// A client folder in a temporary directory and a shared block of this process only.
class LaunchFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = m_folder.path();
        std::filesystem::create_directories(m_dir + "/config");
        m_mapping = "korv-test-falmore-" + std::to_string(::getpid());
    }
    void TearDown() override { Platform::SharedMemory::remove(m_mapping.c_str()); }
    void writeConfig(const char* file, const std::string& text)
    {
        std::ofstream(m_dir + "/config/" + file, std::ios::binary) << text;
    }
    // The launcher's side: a block of the given size, filled by fill.
    std::uint8_t* offerBlock(Platform::SharedMemory& shm, std::size_t size)
    {
        EXPECT_TRUE(shm.create(m_mapping.c_str(), size));
        return static_cast<std::uint8_t*>(shm.map());
    }
    LaunchConfig config() { return LaunchConfig(m_dir, m_mapping); }

    TempFolder m_folder{"launch"};
    std::string m_dir;
    std::string m_mapping;
};
} // namespace

TEST_F(LaunchFolder, WithoutTheLauncherTheAddressComesFromGameIni)
{
    struct Case
    {
        const char* ini;
        const char* address;
        std::int32_t port;
    };
    const Case cases[] = {
        {"[userLancher]\nvalue=0\n", "127.0.0.1", 8666},
        {"[userLancher]\nvalue=0\n[华东电信一区]\nip=10.20.30.40\nport=9100\n", "10.20.30.40", 9100},
        // 15 characters and the zero fit; the rest is cut.
        {"[userLancher]\nvalue=0\n[华东电信一区]\nip=123456789012345678\n", "123456789012345", 8666},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ini);
        writeConfig("Game.ini", c.ini);
        writeConfig("GameClientType.ini", "[clientType]\nvalue=7\n");
        LaunchConfig launch = config();
        LaunchBlock data;
        ASSERT_TRUE(launch.load(data));
        EXPECT_STREQ(data.getAddress().c_str(), c.address);
        EXPECT_EQ(data.getPort(), c.port);
        EXPECT_EQ(data.data()[15], 0);
        EXPECT_TRUE(launch.getServerName().empty());
        EXPECT_EQ(launch.getClientType(), 0); // read only in the launcher case
    }
}

TEST_F(LaunchFolder, LauncherBlockIsCopiedAndMarkedTaken)
{
    writeConfig("Game.ini", "[userLancher]\nvalue=1\n");
    writeConfig("GameClientType.ini", "[clientType]\nvalue=3\n");
    Platform::SharedMemory shm;
    std::uint8_t* block = offerBlock(shm, LaunchBlock::Size);
    ASSERT_NE(block, nullptr);
    for (std::uint32_t i = 0; i < LaunchBlock::Size; ++i)
        block[i] = static_cast<std::uint8_t>(i * 7 + 1);
    std::memcpy(block, "192.168.1.9", 12);
    std::memcpy(block + LaunchBlock::ServerNameOffset, "华东电信一区", sizeof("华东电信一区"));

    LaunchConfig launch = config();
    LaunchBlock data;
    ASSERT_TRUE(launch.load(data));
    EXPECT_STREQ(launch.getServerName().c_str(), "华东电信一区");
    EXPECT_EQ(launch.getClientType(), 3);
    // The copy keeps the launcher's bytes; the shared block starts with FF FF.
    EXPECT_STREQ(data.getAddress().c_str(), "192.168.1.9");
    EXPECT_EQ(data.data()[4760], static_cast<std::uint8_t>(4760 * 7 + 1));
    EXPECT_EQ(block[0], 0xFF);
    EXPECT_EQ(block[1], 0xFF);
    EXPECT_EQ(block[2], '2');
}

TEST_F(LaunchFolder, ServerNameIsReadOnlyWithinItsField)
{
    // No [userLancher] section: the launcher case is the default.
    writeConfig("Game.ini", "[other]\nx=1\n");
    Platform::SharedMemory shm;
    std::uint8_t* block = offerBlock(shm, LaunchBlock::Size);
    ASSERT_NE(block, nullptr);
    std::memset(block + LaunchBlock::ServerNameOffset, 'N', LaunchBlock::ServerNameSize);
    std::memset(block + LaunchBlock::LoginField1Offset, 'L', LaunchBlock::LoginFieldSize);

    LaunchConfig launch = config();
    LaunchBlock data;
    ASSERT_TRUE(launch.load(data));
    EXPECT_EQ(launch.getServerName().str(), std::string(LaunchBlock::ServerNameSize, 'N'));
    EXPECT_EQ(launch.getClientType(), 0); // no GameClientType.ini
}

TEST_F(LaunchFolder, FailuresStopTheStart)
{
    LogLineRecorder rec;
    LaunchBlock data;
    data.setAddress("kept");
    {
        LaunchConfig launch = config(); // no config/Game.ini
        EXPECT_FALSE(launch.load(data));
        EXPECT_TRUE(rec.saw("没有配置文件game.ini"));
        EXPECT_FALSE(launch.isHandOverMissing());
    }
    writeConfig("Game.ini", "[userLancher]\nvalue=1\n");
    {
        LaunchConfig launch = config(); // launcher case, no shared block: started by hand
        EXPECT_FALSE(launch.load(data));
        EXPECT_TRUE(launch.isHandOverMissing());
        EXPECT_TRUE(rec.saw("the client was not started by the launcher"));
    }
    {
        Platform::SharedMemory shm;
        std::uint8_t* block = offerBlock(shm, 100); // too short to copy from
        ASSERT_NE(block, nullptr);
        LaunchConfig launch = config();
        EXPECT_FALSE(launch.load(data));
        EXPECT_TRUE(rec.saw("holds 100 bytes, 4761 needed"));
        EXPECT_FALSE(launch.isHandOverMissing()) << "a block was there, only too short";
        EXPECT_EQ(block[0], 0);
    }
    EXPECT_STREQ(data.getAddress().c_str(), "kept");
}

TEST(LaunchBlock, WriterAndReaderAgreeOnTheLayout)
{
    LaunchBlock b;
    b.setAddress("1.2.3.4");
    b.setPort(-2);
    b.setServerName(std::string(80, 'S').c_str());
    const std::string login(3000, 'x');
    EXPECT_TRUE(b.setLoginField(2, login.data(), login.size()));
    EXPECT_FALSE(b.setLoginField(3, login.data(), login.size()));

    EXPECT_STREQ(b.getAddress().c_str(), "1.2.3.4");
    EXPECT_EQ(b.getPort(), -2);
    EXPECT_EQ(b.data()[16], 0xFE);
    EXPECT_EQ(b.getServerName().str(), std::string(63, 'S'));
    EXPECT_EQ(b.data()[LaunchBlock::LoginField1Offset - 1], 0);
    EXPECT_EQ(b.data()[LaunchBlock::LoginField2Offset], 'x');
    EXPECT_EQ(b.data()[LaunchBlock::LoginField2Offset + LaunchBlock::LoginFieldSize - 1], 'x');
    EXPECT_EQ(b.data()[LaunchBlock::LoginField2Offset + LaunchBlock::LoginFieldSize], 0);
}
