#include "GLRootFixture.h"

#include "engine/render/perf/PerfDumper.h"

#include <OgreDataStream.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
class TextureDumpTest : public RenderTest::GLWindowTest
{
};

TEST_F(TextureDumpTest, ADumpedTextureDecodesBackToItsPixels)
{
    constexpr Ogre::uint32 SIZE = 4;
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "ui/icons/a.dds", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, SIZE, SIZE, 0, Ogre::PF_A8R8G8B8);
    texture->load();
    Ogre::Image pixels(Ogre::PF_A8R8G8B8, SIZE, SIZE);
    for (Ogre::uint32 y = 0; y < SIZE; ++y)
        for (Ogre::uint32 x = 0; x < SIZE; ++x)
            pixels.setColourAt(Ogre::ColourValue(x / 3.0f, y / 3.0f, 0.5f, 1.0f), x, y, 0);
    texture->getBuffer()->blitFromMemory(pixels.getPixelBox());
    Ogre::TextureManager::getSingleton().create("unloaded.dds", Ogre::RGN_DEFAULT);

    ASSERT_TRUE(texture->isLoaded());
    Ogre::PerfDumper dumper;
    dumper.dumpTextures();
    EXPECT_TRUE(std::filesystem::is_directory("dumpAll/Textures")) << std::filesystem::current_path();
    const std::string path = "dumpAll/Textures/ui_icons_a.dds.tga";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists("dumpAll/Textures/unloaded.dds.tga"));

    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(data.data()), data.size()));
    Ogre::Image decoded;
    decoded.load(stream, "tga");
    ASSERT_EQ(decoded.getWidth(), SIZE);
    ASSERT_EQ(decoded.getHeight(), SIZE);
    for (Ogre::uint32 y = 0; y < SIZE; ++y)
        for (Ogre::uint32 x = 0; x < SIZE; ++x)
        {
            const Ogre::ColourValue want = pixels.getColourAt(x, y, 0);
            const Ogre::ColourValue got = decoded.getColourAt(x, y, 0);
            EXPECT_NEAR(got.r, want.r, 1.0f / 255) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 1.0f / 255) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 1.0f / 255) << x << "," << y;
        }
}
} // namespace
