#pragma once
// The client's SDL2 window in a scratch folder with GL render settings, and
// createDisplayLayer on it.
#include "DisplayTestSupport.h"

#include "engine/display/facade/DisplayLayerStart.h"
#include "platform/window/NativeWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace DisplayTest
{
class ClientWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("config");
        std::filesystem::create_directories("log");
        writeFile("config/ogre.cfg", "Render System=OpenGL Rendering Subsystem\n\n"
                                     "[OpenGL Rendering Subsystem]\nFull Screen=No\nVSync=No\nVideo Mode=320 x 240\n");
        Platform::NativeWindowParams params;
        params.titleUtf8 = "display layer test";
        params.width = 320;
        params.height = 240;
        ASSERT_TRUE(m_window.create(params)) << Platform::NativeWindow::lastError();
        m_window.show();
    }

    void TearDown() override
    {
        if (m_layer)
        {
            EXPECT_TRUE(Ogre::destroyDisplayLayer(m_layer));
        }
    }

    bool start(int version = Ogre::DISPLAY_LAYER_VERSION)
    {
        const Ogre::DisplayLayerStartInfo info = {static_cast<std::uint32_t>(m_window.nativeHandle()), 859};
        return Ogre::createDisplayLayer(version, &info, &m_layer, nullptr);
    }

    ScopedWorkDir m_dir;
    EngineLog m_log;
    Platform::NativeWindow m_window;
    Ogre::IDisplayLayer* m_layer = nullptr;
};
} // namespace DisplayTest
