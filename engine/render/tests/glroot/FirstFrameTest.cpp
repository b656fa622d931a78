#include "GLRootFixture.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/exception/CrashException.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/DDSLinkScriptLoader.h"
#include "engine/render/ddslink/DDSLinkTextureLoader.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/target/RenderTargetListener.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using RenderTest::GLRoot;

// A red texture given by a DDS link (its raw level 0 on disk) and a scripted material
// that uses it, in a folder of the test.
void writeRedMaterial(const std::string& folder)
{
    Ogre::Image red(Ogre::PF_A8R8G8B8, 4, 4);
    red.setTo(Ogre::ColourValue::Red);
    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/red.raw", std::ios::binary)
        .write(reinterpret_cast<const char*>(red.getData()), std::streamsize(red.getSize()));

    Ogre::DDSLinkFile link{Ogre::TOgreName("red.dds")};
    link.set(4, 4, Ogre::Ext::PixelFormatNumbers::toFileNumber(Ogre::PF_A8R8G8B8), 0, Ogre::TOgreName("red.raw"),
             Ogre::TOgreName(""));
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream writer(data);
        link.addToStream(writer, 1);
        EXPECT_TRUE(writer.save());
    }
    std::vector<char> bytes(data->size());
    data->seek(0);
    data->read(bytes.data(), bytes.size());
    std::ofstream(folder + "/red.ddsinfo", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    std::ofstream(folder + "/test.material") << "material Test/Red\n{\n technique\n {\n  pass\n  {\n"
                                                "   lighting off\n   texture_unit\n   {\n    texture red.dds\n"
                                                "   }\n  }\n }\n}\n";
}

Ogre::ColourValue pixelAt(const Ogre::PixelBox& box, size_t x, size_t y)
{
    return box.getColourAt(x, y, 0);
}

std::string readFile(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FirstFrameTest : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir m_dir;
};

TEST_F(FirstFrameTest, TheClientWindowShowsACubeWithARedLinkTextureOnTheClearColour)
{
    GLRoot gl;
    Ogre::RenderWindow* window = gl.openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "Display");

    writeRedMaterial(m_dir.path());
    // OGRE reads the link and the material; the link's data comes through the network
    // file system, which sees the engine's own locations.
    Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation(m_dir.path() + "/data", "FileSystem");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(m_dir.path(), "FileSystem");
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    Ogre::SceneManager* scene = gl.root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("camera");
    camera->setNearClipDistance(1);
    Ogre::SceneNode* cameraNode = scene->getRootSceneNode()->createChildSceneNode();
    cameraNode->attachObject(camera);
    cameraNode->setPosition(0, 0, 300);
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setBackgroundColour(Ogre::ColourValue::Blue);
    Ogre::Entity* cube = scene->createEntity(Ogre::SceneManager::PT_CUBE);
    cube->setMaterialName("Test/Red");
    scene->getRootSceneNode()->attachObject(cube);

    // The frame is read back when it is drawn, before OGRE swaps it to the screen.
    std::vector<Ogre::uint8> pixels(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    Ogre::PixelBox box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data());
    struct ReadBack : Ogre::Ext::RenderTargetListener
    {
        explicit ReadBack(const Ogre::PixelBox& target) : box(target) {}
        void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override
        {
            evt.source->copyContentsToMemory(box, box);
            ++frames;
        }
        Ogre::PixelBox box;
        int frames = 0;
    } readBack(box);
    Ogre::Ext::RenderTargetListenerMultiplexer::addListener(window, &readBack);

    ASSERT_TRUE(gl.root->renderOneFrame());
    ASSERT_EQ(readBack.frames, 1);
    // The texture came by its link, whose data was on disk.
    Ogre::Ext::DDSLinkTextureLoader* linked = gl.plugin.getDDSLinkScriptLoader()->getLoader(Ogre::TOgreName("red.dds"));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->getLink().getLoadState(), 0u);
    const Ogre::ColourValue centre = pixelAt(box, GLRoot::WIDTH / 2, GLRoot::HEIGHT / 2);
    const Ogre::ColourValue corner = pixelAt(box, 1, 1);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_LT(corner.r, 0.1f);
    EXPECT_GT(corner.b, 0.9f);

    // OGRE's log names the GL render system and the SDL2 window it draws into.
    const std::string log = readFile("ogre.log");
    EXPECT_NE(log.find("Installing plugin: GL RenderSystem"), std::string::npos);
    EXPECT_NE(log.find("create render window Display on window " + std::to_string(gl.window.nativeHandle())),
              std::string::npos);
}

TEST_F(FirstFrameTest, ASecondRootStartsCleanlyAfterTheFirstIsGone)
{
    for (int round = 0; round < 2; ++round)
    {
        {
            GLRoot gl;
            ASSERT_NE(gl.openWindow(), nullptr) << "round " << round;
            EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("HighLevelGpuProgram")));
            Ogre::SceneManager* scene = gl.root->createSceneManager();
            Ogre::Camera* camera = scene->createCamera("camera");
            scene->getRootSceneNode()->attachObject(camera);
            gl.renderWindow->addViewport(camera);
            EXPECT_TRUE(gl.root->renderOneFrame()) << "round " << round;
            // OGRE's plug-in and the additions are both installed, additions first.
            const auto& plugins = gl.root->getInstalledPlugins();
            ASSERT_EQ(plugins.size(), 2u);
            EXPECT_EQ(plugins[0]->getName(), "GL RenderSystem Additions");
            EXPECT_EQ(plugins[1]->getName(), "GL RenderSystem");
        }
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("HighLevelGpuProgram")));
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("Entity")));
    }
}

TEST_F(FirstFrameTest, AWindowWithoutX11HandleIsCrash10ListingItsParameters)
{
    GLRoot gl;
    gl.window.destroy();
    try
    {
        Ogre::Ext::GLDisplayWindow::create(*gl.root, gl.window, 320, 200, false, {{"vsync", "No"}});
        ADD_FAILURE() << "a window was created";
    }
    catch (const Ogre::CrashException& e)
    {
        EXPECT_EQ(e.getNumber(), 10);
        const std::string& text = e.getDescription();
        EXPECT_EQ(text.rfind("Failed to create GL render window: ", 0), 0u) << text;
        const std::string report = "CreateInfo(name:Display\nwindowHandle:0\nwidth:320\nheight:200\nfullScreen:0\n"
                                   "externalWindowHandle:0\nvsync:No\n)";
        EXPECT_NE(text.find(report), std::string::npos) << text;
    }
}
} // namespace
