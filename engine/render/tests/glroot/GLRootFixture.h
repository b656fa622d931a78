#pragma once
// The road of the client's first frame at engine level: the client's SDL2 window, the
// engine root, the GL plug-in and OGRE's window "Display" drawing into the SDL2 window.
#include "../RootTestSupport.h"
#include "KorvTestPath.h"

#include "engine/render/glplugin/GLDisplayWindow.h"
#include "engine/render/glplugin/RenderSystemPlugin.h"
#include "engine/render/root/Root.h"
#include "platform/window/NativeWindow.h"

#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

#include <memory>

namespace RenderTest
{
class GLRoot
{
public:
    static constexpr unsigned WIDTH = 160;
    static constexpr unsigned HEIGHT = 120;

    // Everything up to the render system's initialisation; openWindow adds the window.
    GLRoot()
    {
        Platform::NativeWindowParams params;
        params.titleUtf8 = "render test";
        params.width = WIDTH;
        params.height = HEIGHT;
        EXPECT_TRUE(window.create(params)) << Platform::NativeWindow::lastError();
        window.show();
        root.reset(new Ogre::Ext::Root("", "ogre.cfg", "ogre.log"));
        root->installPlugin(&plugin);
        Ogre::RenderSystem* gl = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        EXPECT_NE(gl, nullptr);
        root->setRenderSystem(gl);
        root->initialise(false);
    }
    ~GLRoot()
    {
        // The plug-in outlives the root, which uninstalls it.
        root.reset();
    }

    Ogre::RenderWindow* openWindow()
    {
        renderWindow = Ogre::Ext::GLDisplayWindow::create(*root, window, WIDTH, HEIGHT, false, {});
        return renderWindow;
    }

    // The core folder of the bundled client data: "Core/mat_not_found", "tex_not_found.dds".
    static void addCoreData()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(std::string(KORV_DATA_DIR) + "/media/core", "FileSystem");
    }

    Platform::NativeWindow window;
    Ogre::Ext::RenderSystemPlugin plugin;
    std::unique_ptr<Ogre::Ext::Root> root;
    Ogre::RenderWindow* renderWindow = nullptr;
};

// A test with its own working folder and the client window open.
class GLWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(m_gl.openWindow(), nullptr); }

    ScopedWorkDir m_dir;
    GLRoot m_gl;
};
} // namespace RenderTest
