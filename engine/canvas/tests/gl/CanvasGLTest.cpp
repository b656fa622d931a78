// The canvas system on the GL render system under a virtual display: a canvas drawn
// from the scene's render queue and an overlay drawn after the window updates, read
// back pixel by pixel.
#include "glroot/GLRootFixture.h"

#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/target/RenderTargetListener.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

namespace
{
using RenderTest::GLRoot;
using Ogre::ColourValue;
using Ogre::TOgreName;

// The frame as drawn, before OGRE swaps it to the screen.
struct ReadBack : Ogre::Ext::RenderTargetListener
{
    ReadBack() : box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data()) {}
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override
    {
        evt.source->copyContentsToMemory(box, box);
        ++frames;
    }
    // x, y from the top-left corner.
    ColourValue at(size_t x, size_t y) const { return box.getColourAt(x, y, 0); }

    std::vector<Ogre::uint8> pixels = std::vector<Ogre::uint8>(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    Ogre::PixelBox box;
    int frames = 0;
};

void expectColour(const ColourValue& actual, const ColourValue& expected, const char* where)
{
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

class CanvasGL : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir dir;
    // Outlives the root, which shuts it down and uninstalls it.
    Ogre::CanvasSystemPlugin canvasPlugin;
    GLRoot gl;
};

TEST_F(CanvasGL, ACanvasRectangleAndOverlayPanelsReachTheirPixels)
{
    Ogre::RenderWindow* window = gl.openWindow();
    ASSERT_NE(window, nullptr);
    gl.root->installPlugin(&canvasPlugin);

    // A 2 by 2 picture of four colours, drawn 32 by 32 pixels without filtering.
    Ogre::Image quad(Ogre::PF_BYTE_RGBA, 2, 2);
    quad.setColourAt(ColourValue::Red, 0, 0, 0);
    quad.setColourAt(ColourValue::Green, 1, 0, 0);
    quad.setColourAt(ColourValue(1, 1, 0), 0, 1, 0);
    quad.setColourAt(ColourValue(1, 0, 1), 1, 1, 0);
    quad.save(dir.path() + "/quad.png");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
        dir.path(), "FileSystem", Ogre::Ext::ResourceManagerHelper::getGroup());
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    Ogre::MaterialPtr cyan = Ogre::MaterialManager::getSingleton().create(
        "Test/Cyan", Ogre::Ext::ResourceManagerHelper::getGroup());
    Ogre::Pass* pass = cyan->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(true);
    pass->setAmbient(ColourValue::Black);
    pass->setDiffuse(ColourValue::Black);
    pass->setSelfIllumination(ColourValue(0, 1, 1));

    Ogre::SceneManager* scene = gl.root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("camera");
    camera->setNearClipDistance(1);
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setBackgroundColour(ColourValue::Blue);

    // The canvas shows [-1, 1] on both axes: the rectangle covers the middle half.
    Ogre::ICanvas* canvas = Ogre::CanvasManager::getSingletonPtr()->createCanvas(TOgreName("world"), true);
    canvas->getRenderer()->addViewport(viewport);
    canvas->createRectSprite(TOgreName("redRect"), Ogre::Vector2(-0.5f, -0.5f), Ogre::Vector2(0.5f, 0.5f),
                             TOgreName(), Ogre::Vector2(0, 0), Ogre::Vector2(1, 1))
        ->setColour(ColourValue::Red);

    Ogre::Overlay* hud = Ogre::OverlayManager::getSingleton().createOverlay(TOgreName("Hud"));
    hud->setViewport(viewport);
    auto* picture = new Ogre::PanelOverlayElement(TOgreName("picture"));
    picture->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    picture->setPosition(8, 8);
    picture->setDimensions(32, 32);
    picture->setTextureName(TOgreName("quad.png"));
    hud->addChild(picture);
    auto* material = new Ogre::PanelOverlayElement(TOgreName("materialPanel"));
    material->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    material->setPosition(60, 8);
    material->setDimensions(16, 16);
    material->setMaterialName(TOgreName("Test/Cyan"));
    hud->addChild(material);

    ReadBack readBack;
    Ogre::Ext::RenderTargetListenerMultiplexer::addListener(window, &readBack);
    ASSERT_TRUE(gl.root->renderOneFrame());
    ASSERT_EQ(readBack.frames, 1);

    expectColour(readBack.at(150, 110), ColourValue::Blue, "background");
    expectColour(readBack.at(80, 60), ColourValue::Red, "rectangle centre");
    expectColour(readBack.at(41, 31), ColourValue::Red, "rectangle corner");
    expectColour(readBack.at(125, 60), ColourValue::Blue, "outside the rectangle");
    expectColour(readBack.at(8, 8), ColourValue::Red, "picture top left");
    expectColour(readBack.at(39, 8), ColourValue::Green, "picture top right");
    expectColour(readBack.at(8, 39), ColourValue(1, 1, 0), "picture bottom left");
    expectColour(readBack.at(39, 39), ColourValue(1, 0, 1), "picture bottom right");
    expectColour(readBack.at(7, 7), ColourValue::Blue, "outside the picture");
    expectColour(readBack.at(67, 15), ColourValue(0, 1, 1), "material panel");
    expectColour(readBack.at(77, 15), ColourValue::Blue, "right of the material panel");

    Ogre::Ext::RenderTargetListenerMultiplexer::removeListener(window, &readBack);
}
} // namespace
