// Video-mode changes of the display settings reach the client's SDL2 window first, then
// the render window drawn into it (Xvfb).
#include "../../../../tessel/tests/support/TempFolder.h"

#include "client/core/world3d/DisplayHostWindow.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "platform/window/NativeWindow.h"

#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class DisplayHostWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.path());
        Platform::NativeWindowParams params;
        params.titleUtf8 = "host window test";
        params.width = 320;
        params.height = 240;
        ASSERT_TRUE(m_window.create(params)) << Platform::NativeWindow::lastError();
        m_window.show();
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    int width() const
    {
        int w = 0, h = 0;
        m_window.size(w, h);
        return w;
    }
    int height() const
    {
        int w = 0, h = 0;
        m_window.size(w, h);
        return h;
    }

    TempFolder m_folder{"hostwindow"};
    std::filesystem::path m_previous;
    Platform::NativeWindow m_window;
};
} // namespace

TEST_F(DisplayHostWindowTest, IsTheRenderersHostWhileItLivesAndSizesTheWindow)
{
    {
        DisplayHostWindow host(&m_window);
        EXPECT_EQ(Ogre::Renderer::getHostWindow(), &host);
        host.setVideoMode(640, 480, false);
        EXPECT_EQ(width(), 640);
        EXPECT_EQ(height(), 480);
        EXPECT_FALSE(m_window.isFullScreen());
    }
    EXPECT_EQ(Ogre::Renderer::getHostWindow(), nullptr);
    // No window: refused, nothing else happens.
    Platform::NativeWindow none;
    DisplayHostWindow orphan(&none);
    orphan.setVideoMode(640, 480, false);
    EXPECT_FALSE(none.setVideoMode(640, 480, false));
    EXPECT_FALSE(m_window.setVideoMode(0, 480, false));
    EXPECT_EQ(width(), 640);
}

TEST_F(DisplayHostWindowTest, LeavingFullScreenShowsTheSmallWindowForOneFrame)
{
    std::filesystem::create_directories("config");
    std::ofstream("config/ogre.cfg") << "Render System=OpenGL Rendering Subsystem\n\n"
                                        "[OpenGL Rendering Subsystem]\nFull Screen=No\nVSync=No\n"
                                        "Video Mode=320 x 240\n";
    DisplayHostWindow host(&m_window);
    Ogre::IDisplayLayer* layer = nullptr;
    const Ogre::DisplayLayerStartInfo info = {static_cast<std::uint32_t>(m_window.nativeHandle()), 859};
    ASSERT_TRUE(Ogre::createDisplayLayer(Ogre::DISPLAY_LAYER_VERSION, &info, &layer, nullptr));
    Ogre::DisplaySetting* settings = Ogre::DisplaySetting::getSingletonPtr();
    ASSERT_NE(settings, nullptr);
    Ogre::RenderWindow* render = Ogre::Renderer::getSingletonPtr()->getRenderWindow();
    ASSERT_NE(render, nullptr);

    settings->setVideoMode({true, 1280, 1024});
    settings->applyVideoMode();
    EXPECT_TRUE(m_window.isFullScreen());
    EXPECT_EQ(width(), 1280);

    settings->setVideoMode({false, 1280, 1024});
    settings->applyVideoMode();
    EXPECT_FALSE(m_window.isFullScreen());
    EXPECT_EQ(width(), 640);
    EXPECT_EQ(height(), 480);
    EXPECT_EQ(render->getWidth(), 640u);
    EXPECT_EQ(render->getHeight(), 480u);
    EXPECT_EQ(layer->getViewport()->getActualWidth(), 640);

    layer->getRenderer()->renderOneFrame();
    EXPECT_EQ(width(), 1280);
    EXPECT_EQ(height(), 1024);
    EXPECT_EQ(render->getWidth(), 1280u);
    EXPECT_EQ(render->getHeight(), 1024u);
    EXPECT_FALSE(m_window.isFullScreen());
    EXPECT_TRUE(Ogre::destroyDisplayLayer(layer));
}
