#include "GLRootFixture.h"

#include "engine/render/devicereport/DeviceReport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
TEST(DeviceReportGlTest, TheFirstWindowWritesTheReportOfThisMachine)
{
    RenderTest::ScopedWorkDir dir;
    std::filesystem::create_directories("log");
    RenderTest::GLRoot gl;
    EXPECT_FALSE(std::filesystem::exists(Ogre::Ext::DeviceReport::REPORT_PATH));
    ASSERT_NE(gl.openWindow(), nullptr);
    std::ifstream in(Ogre::Ext::DeviceReport::REPORT_PATH);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("DxDiag_SystemInfo szOSEnglish Linux ", 0), 0u) << text.str();
}
} // namespace
