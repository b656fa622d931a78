// An HTML sprite on a GL canvas: a red CJK line over a white Latin line, each in its
// own band of the window.
#include "glroot/GLRootFixture.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/html/HtmlCanvasRenderer.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/sprite/HtmlSprite.h"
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

struct PageUpload : Ogre::FrameListener
{
    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        Ogre::FreeTypeFontSystem::getInstance()->updateFontTextures();
        return true;
    }
};

class HtmlSpriteGL : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir dir;
    Ogre::CanvasSystemPlugin canvasPlugin;
    GLRoot gl;
};

TEST_F(HtmlSpriteGL, ARedCJKLineAboveAWhiteLine)
{
    Ogre::RenderWindow* window = gl.openWindow();
    ASSERT_NE(window, nullptr);
    gl.root->installPlugin(&canvasPlugin);
    std::filesystem::create_directory("config");
    Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation("/usr/share/fonts/truetype/wqy", "FileSystem");
    const std::string script = "F\n{\n type truetype\n source wqy-zenhei.ttc\n size 16\n}\n";
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream("html.fontdef", const_cast<char*>(script.data()), script.size(), false, true));
    Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");

    Ogre::SceneManager* scene = gl.root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("camera");
    camera->setNearClipDistance(1);
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setBackgroundColour(ColourValue::Black);
    // The canvas shows [-1, 1] on both axes: one document pixel is one window pixel.
    Ogre::ICanvas* canvas = Ogre::CanvasManager::getSingletonPtr()->createCanvas(TOgreName("world"), true);
    canvas->getRenderer()->addViewport(viewport);
    Ogre::HtmlCanvasRenderer renderer(GLRoot::WIDTH / 2.0f, GLRoot::HEIGHT / 2.0f);
    Ogre::HtmlSprite* sprite = canvas->createHtmlSprite(
        TOgreName("html"), GLRoot::WIDTH, u"<font name=\"F\" color=\"#FF0000\">\u7EA2</font><br/>ok", u"F",
        ColourValue::White, &renderer);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(Ogre::Vector2(-1.0f, 1.0f));
    sprite->getBoundingBox();
    ASSERT_GT(sprite->getContentHeight(), 20);
    // The second line starts where its text cell sits.
    const int firstLine = sprite->getDocument().getRootCell()->getLastChild()->getY();
    ASSERT_GT(firstLine, 8);

    PageUpload upload;
    gl.root->addFrameListener(&upload);
    FrameCopy frame;
    Ogre::Ext::RenderTargetListenerMultiplexer::addListener(window, &frame);
    ASSERT_TRUE(gl.root->renderOneFrame());
    ASSERT_TRUE(gl.root->renderOneFrame());
    Ogre::Ext::RenderTargetListenerMultiplexer::removeListener(window, &frame);
    gl.root->removeFrameListener(&upload);

    int red = 0, white = 0, misplaced = 0;
    for (std::size_t y = 0; y < frame.box.getHeight(); ++y)
        for (std::size_t x = 0; x < frame.box.getWidth(); ++x)
        {
            const ColourValue c = frame.box.getColourAt(x, y, 0);
            const bool isRed = c.r > 0.5f && c.g < 0.2f && c.b < 0.2f;
            const bool isWhite = c.r > 0.5f && c.g > 0.5f && c.b > 0.5f;
            if (isRed && static_cast<int>(y) < firstLine + 2)
                ++red;
            else if (isWhite && static_cast<int>(y) >= firstLine - 2)
                ++white;
            else if (isRed || isWhite)
                ++misplaced;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 10);
    EXPECT_EQ(misplaced, 0);
    gl.root->destroySceneManager(scene);
}
} // namespace
