// A text area in a CJK font drawn on GL: the caption's glyphs reach their pixels inside
// the caption's box, and nothing outside it.
#include "glroot/GLRootFixture.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/render/target/RenderTargetListener.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreFrameListener.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using RenderTest::GLRoot;
using Ogre::ColourValue;
using Ogre::TOgreName;

struct FrameCopy : Ogre::Ext::RenderTargetListener
{
    FrameCopy() : box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data()) {}
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override
    {
        evt.source->copyContentsToMemory(box, box);
        ++frames;
    }
    std::vector<Ogre::uint8> pixels = std::vector<Ogre::uint8>(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    Ogre::PixelBox box;
    int frames = 0;
};

// Glyph pages reach the device once a frame, as the display layer does it.
struct PageUpload : Ogre::FrameListener
{
    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        Ogre::FreeTypeFontSystem::getInstance()->updateFontTextures();
        return true;
    }
};

class TextAreaGL : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir dir;
    Ogre::CanvasSystemPlugin canvasPlugin;
    GLRoot gl;
};

TEST_F(TextAreaGL, APixelTextAreaInACJKFontDrawsItsCaptionInItsBox)
{
    Ogre::RenderWindow* window = gl.openWindow();
    ASSERT_NE(window, nullptr);
    gl.root->installPlugin(&canvasPlugin);
    std::filesystem::create_directory("config");
    Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation("/usr/share/fonts/truetype/wqy", "FileSystem");
    const std::string script = "CJK14\n{\n type truetype\n source wqy-zenhei.ttc\n size 14\n}\n";
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream("gui.fontdef", const_cast<char*>(script.data()), script.size(), false, true));
    Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");

    Ogre::SceneManager* scene = gl.root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("camera");
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setBackgroundColour(ColourValue::Black);
    Ogre::Overlay* hud = Ogre::OverlayManager::getSingleton().createOverlay(TOgreName("Hud"));
    hud->setViewport(viewport);
    auto* caption = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement(TOgreName("TextArea"), TOgreName("caption")));
    caption->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    caption->setPosition(20, 30);
    caption->setFontName(TOgreName("CJK14"));
    caption->setColour(ColourValue::Green);
    hud->addChild(caption);
    caption->setCaption(u"\u6D4B\u8BD5 ok");
    const float width = caption->getWidth(), height = caption->getHeight();
    EXPECT_GT(width, 40);
    EXPECT_GT(height, 10);

    PageUpload upload;
    gl.root->addFrameListener(&upload);
    FrameCopy frame;
    Ogre::Ext::RenderTargetListenerMultiplexer::addListener(window, &frame);
    ASSERT_TRUE(gl.root->renderOneFrame());
    ASSERT_TRUE(gl.root->renderOneFrame());
    Ogre::Ext::RenderTargetListenerMultiplexer::removeListener(window, &frame);
    gl.root->removeFrameListener(&upload);

    int inside = 0, outside = 0;
    for (std::size_t y = 0; y < frame.box.getHeight(); ++y)
        for (std::size_t x = 0; x < frame.box.getWidth(); ++x)
        {
            const ColourValue c = frame.box.getColourAt(x, y, 0);
            const bool lit = c.g > 0.3f || c.r > 0.3f || c.b > 0.3f;
            const bool inBox = x >= 20 && x < 20 + width + 1 && y >= 30 && y < 30 + height + 1;
            if (lit && inBox)
            {
                ++inside;
                EXPECT_LT(c.r, 0.1f);
                EXPECT_LT(c.b, 0.1f);
            }
            else if (lit)
                ++outside;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    gl.root->destroySceneManager(scene);
}
} // namespace
