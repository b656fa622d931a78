#include "../../../core/tests/EngineTestSupport.h"

#include "engine/render/devicereport/DeviceReport.h"
#include "engine/render/devicereport/LinuxDiagProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using Ogre::Ext::DeviceReport;
using Ogre::Ext::DiagContainer;
using Ogre::Ext::DiagProperty;
using Ogre::Ext::LinuxDiagProvider;

void writeFile(const std::string& name, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(name).parent_path());
    std::ofstream(name) << text;
}

std::string readFile(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A machine of two graphics cards (the second boots VGA) and one sound card.
class DeviceReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string root = m_dir.path() + "/fs";
        writeFile(root + "/proc/sys/kernel/ostype", "Linux\n");
        writeFile(root + "/proc/sys/kernel/osrelease", "6.1.0-test\n");
        writeFile(root + "/proc/sys/kernel/hostname", "box\n");
        writeFile(root + "/proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU @ 3GHz\nflags\t\t: fpu sse2\n\n"
                                          "processor\t: 1\nmodel name\t: Test CPU @ 3GHz\nflags\t\t: fpu sse2\n");
        writeFile(root + "/proc/meminfo", "MemTotal:        8388608 kB\nMemFree:  1 kB\n");
        writeFile(root + "/sys/class/drm/card0/device/vendor", "0x8086\n");
        writeFile(root + "/sys/class/drm/card0/device/device", "0x1234\n");
        writeFile(root + "/sys/class/drm/card1/device/vendor", "0x10de\n");
        writeFile(root + "/sys/class/drm/card1/device/device", "0x5678\n");
        writeFile(root + "/sys/class/drm/card1/device/boot_vga", "1\n");
        writeFile(root + "/sys/class/drm/card1-HDMI-A-1/status", "connected\n");
        writeFile(root + "/sys/class/drm/renderD128/dev", "226:128\n");
        writeFile(root + "/proc/asound/cards", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                               "                      HDA Intel PCH at 0xf0000000 irq 130\n");
        std::filesystem::create_directories("log");
        m_provider.reset(new LinuxDiagProvider(root));
    }

    bool start(const std::string& renderer)
    {
        return DeviceReport::writeDxDiagReport(DeviceReport::REPORT_PATH, m_provider->read(renderer));
    }

    EngineTest::ScopedWorkDir m_dir;
    std::unique_ptr<LinuxDiagProvider> m_provider;
};

TEST_F(DeviceReportTest, TheFakeMachineIsReadIntoThreeContainers)
{
    const DiagContainer root = m_provider->read("Mesa llvmpipe");
    ASSERT_EQ(root.children.size(), 3u);
    const std::string body = DeviceReport::dumpDxDiagRoot(root);
    EXPECT_EQ(body.substr(0, body.find('\n') + 1), "DxDiag_SystemInfo szOSEnglish Linux 6.1.0-test \n");
    for (const char* line : {"DxDiag_SystemInfo szProcessorEnglish Test CPU @ 3GHz \n",
                             "DxDiag_SystemInfo dwNumProcessors  2\n", "DxDiag_SystemInfo dwPhysicalMemoryMB  8192\n",
                             "DxDiag_DisplayDevices card0 szVendorId 0x8086 \n",
                             "DxDiag_DisplayDevices card1 szDescription Mesa llvmpipe \n",
                             "DxDiag_SoundDevices card0 szDescription HDA Intel PCH \n",
                             "DxDiag_SoundDevices card0 szDriverName HDA-Intel \n"})
        EXPECT_NE(body.find(line), std::string::npos) << line;
    // Only the card in use is described; connectors and render nodes are no cards.
    EXPECT_EQ(DeviceReport::displayDescriptions(root).size(), 1u);
    EXPECT_EQ(body.find("DxDiag_DisplayDevices card0 szDescription"), std::string::npos);
    EXPECT_EQ(body.find("HDMI"), std::string::npos);
    EXPECT_EQ(body.find("renderD128"), std::string::npos);
    EXPECT_EQ(body.find("ExtendedCPUFunctionBitmasks"), std::string::npos);
}

TEST_F(DeviceReportTest, WrittenBareThenWithTheDescriptionThenLeftAlone)
{
    ASSERT_TRUE(start("Mesa llvmpipe"));
    const std::string first = readFile(DeviceReport::REPORT_PATH);
    const std::string body = DeviceReport::dumpDxDiagRoot(m_provider->read("Mesa llvmpipe"));
    EXPECT_EQ(first, body);

    ASSERT_TRUE(start("Mesa llvmpipe"));
    const std::string header = "DxDiag_DisplayDevices card1 szDescription Mesa llvmpipe \n";
    EXPECT_EQ(readFile(DeviceReport::REPORT_PATH), header + body);

    // Untouched from now on: a mark at the end stays.
    std::ofstream(DeviceReport::REPORT_PATH, std::ios::app) << "mark\n";
    ASSERT_TRUE(start("Mesa llvmpipe"));
    EXPECT_EQ(readFile(DeviceReport::REPORT_PATH), header + body + "mark\n");

    // Another renderer rewrites it with the new description.
    ASSERT_TRUE(start("Other GPU"));
    const std::string report = readFile(DeviceReport::REPORT_PATH);
    EXPECT_EQ(report.substr(0, report.find('\n') + 1), "DxDiag_DisplayDevices card1 szDescription Other GPU \n");
    EXPECT_EQ(report.find("mark"), std::string::npos);
}

TEST_F(DeviceReportTest, ALongDescriptionStillCountsAsCurrent)
{
    const std::string longName(400, 'G');
    ASSERT_TRUE(start(longName));
    ASSERT_TRUE(start(longName));
    std::ofstream(DeviceReport::REPORT_PATH, std::ios::app) << "mark\n";
    ASSERT_TRUE(start(longName));
    const std::string report = readFile(DeviceReport::REPORT_PATH);
    EXPECT_EQ(report.substr(report.size() - 5), "mark\n");
}

TEST_F(DeviceReportTest, WithTwoDescribedDevicesEitherStoredLineKeepsTheReport)
{
    DiagContainer root;
    root.children.resize(1);
    root.children[0].name = "DxDiag_DisplayDevices";
    root.children[0].children.resize(2);
    root.children[0].children[0].name = "card0";
    root.children[0].children[0].addText("szDescription", "First");
    root.children[0].children[1].name = "card1";
    root.children[0].children[1].addText("szDescription", "Second");
    for (const char* stored : {"DxDiag_DisplayDevices card0 szDescription First \n",
                               "DxDiag_DisplayDevices card1 szDescription Second \n"})
    {
        std::string found;
        EXPECT_FALSE(DeviceReport::hasDisplayDeviceChanged(stored, root, found)) << stored;
    }
    std::string found;
    EXPECT_TRUE(DeviceReport::hasDisplayDeviceChanged("DxDiag_DisplayDevices card1 szDescription Second", root, found))
        << "whole lines are compared, line end included";
    EXPECT_EQ(found, "DxDiag_DisplayDevices card0 szDescription First \n");
}

TEST_F(DeviceReportTest, PropertyLinesByKind)
{
    struct Case
    {
        DiagProperty::Kind kind;
        std::string text;
        std::uint32_t number;
        bool readable;
        std::string line;
    };
    const Case cases[] = {
        {DiagProperty::STRING, "abc", 0, true, "P name abc \n"},
        {DiagProperty::UINT32, "", 0xFFFFFFFFu, true, "P name  -1\n"},
        {DiagProperty::UINT32, "", 0x80000000u, true, "P name  -2147483648\n"},
        {DiagProperty::INT32, "", 7, true, "P name  7\n"},
        {DiagProperty::BOOL, "", 1, true, "P name  true\n"},
        {DiagProperty::BOOL, "", 0, true, "P name  false\n"},
        {DiagProperty::OTHER, "", 5, true, "P name  \n"},
        {DiagProperty::STRING, "abc", 0, false, ""},
    };
    for (const Case& c : cases)
    {
        DiagProperty property;
        property.name = "name";
        property.kind = c.kind;
        property.text = c.text;
        property.number = c.number;
        property.readable = c.readable;
        EXPECT_EQ(DeviceReport::propertyLine("P", property), c.line);
    }
    DiagProperty masks;
    masks.name = "ExtendedCPUFunctionBitmasks";
    EXPECT_EQ(DeviceReport::propertyLine("P", masks), "");
}

TEST_F(DeviceReportTest, OnlyTheFirstThreeRootContainersAndNestedPaths)
{
    DiagContainer root;
    for (const char* name : {"A", "B", "C", "D"})
    {
        root.children.emplace_back();
        root.children.back().name = name;
        root.children.back().addNumber("n", 1);
    }
    root.children[1].children.emplace_back();
    root.children[1].children.back().name = "Child";
    root.children[1].children.back().addText("s", "v");
    EXPECT_EQ(DeviceReport::dumpDxDiagRoot(root), "A n  1\nB n  1\nB Child s v \nC n  1\n");
}

TEST_F(DeviceReportTest, AReportThatCannotBeWrittenFails)
{
    std::filesystem::remove_all("log");
    EXPECT_FALSE(start("Mesa llvmpipe"));
    EXPECT_FALSE(std::filesystem::exists(DeviceReport::REPORT_PATH));
}
} // namespace
