#pragma once
// A 320 by 240 window of the sample client folder with the display layer started on it:
// the fixture of the 2D scene tests on the real engine.
#include "DisplayTestSupport.h"
#include "KorvTestPath.h"

#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/renderer/Renderer.h"
#include "platform/window/NativeWindow.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>

#include <gtest/gtest.h>

#include <filesystem>

class SceneWindowFixture : public ::testing::Test
{
protected:
    static const int kWidth = 320;
    static const int kHeight = 240;

    void SetUp() override
    {
        std::filesystem::create_directories("config");
        std::filesystem::create_directories("log");
        DisplayTest::writeFile("config/ogre.cfg", "Render System=OpenGL Rendering Subsystem\n\n"
                                                  "[OpenGL Rendering Subsystem]\nFull Screen=No\nVSync=No\n"
                                                  "Video Mode=320 x 240\n");
        const std::filesystem::path data = KORV_CLIENT_DATA_DIR;
        std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
        std::filesystem::create_directory_symlink(data / "media", "media");
        Platform::NativeWindowParams params;
        params.titleUtf8 = "2D scene test";
        params.width = kWidth;
        params.height = kHeight;
        ASSERT_TRUE(m_window.create(params)) << Platform::NativeWindow::lastError();
        m_window.show();
        const Ogre::DisplayLayerStartInfo info = {static_cast<std::uint32_t>(m_window.nativeHandle()), 859};
        ASSERT_TRUE(Ogre::createDisplayLayer(Ogre::DISPLAY_LAYER_VERSION, &info, &m_layer, nullptr));
    }

    void TearDown() override
    {
        if (m_layer)
        {
            EXPECT_TRUE(Ogre::destroyDisplayLayer(m_layer));
        }
    }

    // The window's own pixels after a frame.
    Ogre::Image capture()
    {
        m_layer->getRenderer()->renderOneFrame();
        Ogre::RenderWindow* window = Ogre::Renderer::getSingletonPtr()->getRenderWindow();
        Ogre::Image image(Ogre::PF_BYTE_RGBA, window->getWidth(), window->getHeight());
        window->copyContentsToMemory(image.getPixelBox(), Ogre::RenderTarget::FB_AUTO);
        return image;
    }

    DisplayTest::ScopedWorkDir m_dir;
    DisplayTest::EngineLog m_log;
    Platform::NativeWindow m_window;
    Ogre::IDisplayLayer* m_layer = nullptr;
};
