#include "../../../../tessel/tests/support/TempFolder.h"
#include "client/core/launch/MachineIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
class NetFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_base = m_folder.path();
        fs::create_directories(m_base + "/net");
        fs::create_directories(m_base + "/bus/pci");
        fs::create_directories(m_base + "/dev/card");
        fs::create_directory_symlink("../../bus/pci", m_base + "/dev/card/subsystem");
    }
    void adapter(const std::string& name, int index, const std::string& address, bool pci, bool wireless)
    {
        const std::string dir = m_base + "/net/" + name;
        fs::create_directories(dir);
        std::ofstream(dir + "/ifindex") << index << "\n";
        std::ofstream(dir + "/type") << 1 << "\n";
        std::ofstream(dir + "/address") << address << "\n";
        std::ofstream(dir + "/addr_len") << (address.size() + 1) / 3 << "\n";
        if (pci)
            fs::create_directory_symlink("../../dev/card", dir + "/device");
        if (wireless)
            fs::create_directories(dir + "/wireless");
    }
    MachineIdentity identity() const { return MachineIdentity(m_base + "/net"); }

    TempFolder m_folder{"mac"};
    std::string m_base;
};
} // namespace

TEST_F(NetFolder, FirstPciAdapterGivesTheAddressText)
{
    adapter("docker0", 1, "02:42:ac:11:00:02", false, false); // virtual comes first
    adapter("eth0", 2, "00:1a:2b:3c:4d:5e", true, false);
    adapter("eth1", 3, "11:11:11:11:11:11", true, false);
    char mac[MachineIdentity::MacTextSize] = "ff-ee-ff-cc";
    EXPECT_TRUE(identity().readMacAddress(mac));
    EXPECT_STREQ(mac, "00-1A-2B-3C-4D-5E");
    EXPECT_TRUE(identity().isPhysicalAdapter("eth0"));
    EXPECT_FALSE(identity().isPhysicalAdapter("docker0"));
    EXPECT_FALSE(identity().isPhysicalAdapter(nullptr));
}

TEST_F(NetFolder, WirelessAdapterQualifiesWithoutPci)
{
    adapter("veth0", 1, "02:00:00:00:00:01", false, false);
    adapter("wlan0", 2, "a0:b1:c2:d3:e4:f5", false, true);
    char mac[MachineIdentity::MacTextSize] = "ff-ee-ff-cc";
    EXPECT_TRUE(identity().readMacAddress(mac));
    EXPECT_STREQ(mac, "A0-B1-C2-D3-E4-F5");
}

TEST_F(NetFolder, NoQualifyingAdapterKeepsTheDefault)
{
    adapter("lo", 1, "00:00:00:00:00:00", false, false);
    adapter("veth0", 2, "02:00:00:00:00:01", false, false);
    char mac[MachineIdentity::MacTextSize] = "ff-ee-ff-cc";
    EXPECT_FALSE(identity().readMacAddress(mac));
    EXPECT_STREQ(mac, MachineIdentity::DefaultMacText);
    EXPECT_FALSE(MachineIdentity(m_base + "/absent").readMacAddress(mac));
    EXPECT_STREQ(mac, "ff-ee-ff-cc");
}
