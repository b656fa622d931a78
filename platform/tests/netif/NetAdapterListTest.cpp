#include "platform/netif/NetAdapterList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using Platform::NetAdapter;
using Platform::NetAdapterList;

namespace
{
// A small copy of the kernel's interface folder in a temporary directory.
class FakeNetTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/korv-netif-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_base = pattern;
        m_net = m_base + "/class/net";
        mkdirs(m_net);
        mkdirs(m_base + "/bus/pci");
        mkdirs(m_base + "/bus/usb");
        mkdirs(m_base + "/devices/pci0/0000:00:19.0");
        mkdirs(m_base + "/devices/usb1/1-1");
        link("../../../bus/pci", m_base + "/devices/pci0/0000:00:19.0/subsystem");
        link("../../../bus/usb", m_base + "/devices/usb1/1-1/subsystem");
    }
    void TearDown() override { std::filesystem::remove_all(m_base); }

    void adapter(const std::string& name, int index, int arpType, const std::string& address, const char* device)
    {
        const std::string dir = m_net + "/" + name;
        mkdirs(dir);
        write(dir + "/ifindex", std::to_string(index));
        write(dir + "/type", std::to_string(arpType));
        write(dir + "/address", address);
        write(dir + "/addr_len", std::to_string((address.size() + 1) / 3));
        if (device)
            link(std::string("../../../devices/") + device, dir + "/device");
    }
    void mkdirs(const std::string& path) { std::filesystem::create_directories(path); }
    void write(const std::string& path, const std::string& text) { std::ofstream(path) << text << "\n"; }
    void link(const std::string& target, const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0); }

    std::string m_base;
    std::string m_net;
};
} // namespace

TEST_F(FakeNetTree, ListsAdaptersInIndexOrderWithTypeAddressAndBus)
{
    adapter("wlp2s0", 3, 1, "00:1a:2b:3c:4d:5e", "pci0/0000:00:19.0");
    mkdirs(m_net + "/wlp2s0/wireless");
    adapter("lo", 1, 772, "00:00:00:00:00:00", nullptr);
    adapter("usb0", 4, 1, "AA:BB:CC:DD:EE:0F", "usb1/1-1");
    adapter("veth0", 2, 1, "02:42:ac:11:00:02", nullptr);

    const auto list = NetAdapterList::read(m_net);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "lo");
    EXPECT_EQ(list[0].type, NetAdapter::TypeLoopback);
    EXPECT_EQ(list[1].name, "veth0");
    EXPECT_EQ(list[1].type, NetAdapter::TypeEthernet);
    EXPECT_EQ(list[1].bus, "");
    EXPECT_EQ(list[2].name, "wlp2s0");
    EXPECT_EQ(list[2].type, NetAdapter::TypeWireless);
    EXPECT_EQ(list[2].bus, "pci");
    EXPECT_EQ(list[2].address, (std::vector<std::uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    EXPECT_EQ(list[3].bus, "usb");
    EXPECT_EQ(list[3].address, (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x0F}));

    EXPECT_EQ(NetAdapterList::busOf(m_net, "wlp2s0"), "pci");
    EXPECT_EQ(NetAdapterList::busOf(m_net, "veth0"), "");
    EXPECT_EQ(NetAdapterList::busOf(m_net, "../net/wlp2s0"), "");
    EXPECT_EQ(NetAdapterList::busOf(m_net, "missing"), "");
}

TEST_F(FakeNetTree, MissingFolderGivesNoAdapters)
{
    EXPECT_TRUE(NetAdapterList::read(m_base + "/nowhere").empty());
}
