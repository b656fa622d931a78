// Canvas renderers over a render system that records every draw.
#include "CanvasTestSupport.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/canvas/sprite/CircleSprite.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/RectSprite.h"

#include <OgreCamera.h>
#include <OgreControllerManager.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
using namespace CanvasTest;
using Ogre::TOgreName;
using Ogre::Vector2;

class Renderer : public ::testing::Test
{
public:
    CanvasSetup setup;
    Ogre::Canvas canvas{TOgreName("layer")};
    Ogre::DefaultCanvasRenderer* renderer = new Ogre::DefaultCanvasRenderer(&canvas, 1024, 4096);
    FakeTarget target{"target", 200, 100};
    Ogre::SceneManager* scene = setup.ogre.root.createSceneManager();
    Ogre::Camera* camera = scene->createCamera("eye");
    Ogre::Viewport* viewport = target.addViewport(camera);

    Renderer() { canvas.setRenderer(renderer, true); }
    ~Renderer() override
    {
        // Deletes the owned renderer before the scene manager and target go.
        canvas.setRenderer(nullptr, false);
        target.removeAllViewports();
        setup.ogre.root.destroySceneManager(scene);
    }

    std::vector<Draw>& draws() { return setup.renderSystem.draws; }

    // Texture names are kept apart from sprite names: the name pool ignores case.
    Ogre::RectSprite* rect(const std::string& name, const std::string& textureKey, float x)
    {
        const std::string texture = textureKey.empty() ? textureKey : "tex" + textureKey + ".png";
        if (!texture.empty() && !Ogre::TextureManager::getSingleton().resourceExists(
                                    texture, Ogre::Ext::ResourceManagerHelper::getGroup()))
            Ogre::TextureManager::getSingleton().createManual(texture, Ogre::Ext::ResourceManagerHelper::getGroup(),
                                                              Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_A8R8G8B8);
        return canvas.createRectSprite(TOgreName(name), Vector2(x, 0), Vector2(x + 0.1f, 0.1f), TOgreName(texture),
                                       Vector2(0, 0), Vector2(1, 1));
    }
};

TEST_F(Renderer, ConsecutiveGroupsOfOneStateShareADraw)
{
    struct Case
    {
        const char* name;
        std::function<void(Renderer&)> build;
        std::size_t draws;
    };
    const Case cases[] = {
        {"empty canvas", [](Renderer&) {}, 0},
        {"same texture twice", [](Renderer& t) { t.rect("a", "A", 0); t.rect("b", "A", 0.2f); }, 1},
        {"A, B, A",
         [](Renderer& t) {
             t.rect("a", "A", 0)->setZOrder(3);
             t.rect("b", "B", 0.2f)->setZOrder(2);
             t.rect("c", "A", 0.4f)->setZOrder(1);
         },
         3},
        {"two circle fans",
         [](Renderer& t) {
             t.canvas.createCircleSprite(TOgreName("c1"), Vector2(0, 0), 0.1f, 8);
             t.canvas.createCircleSprite(TOgreName("c2"), Vector2(0.5f, 0), 0.1f, 8);
         },
         2},
        {"untextured after textured",
         [](Renderer& t) {
             t.rect("a", "A", 0)->setZOrder(1);
             t.rect("b", "", 0.2f);
         },
         2},
    };
    for (const Case& c : cases)
    {
        canvas.destroyAllSprites();
        draws().clear();
        c.build(*this);
        renderer->renderCanvas(viewport);
        EXPECT_EQ(draws().size(), c.draws) << c.name;
        EXPECT_FALSE(renderer->isVertexBufferLocked()) << c.name;
        EXPECT_FALSE(renderer->isIndexBufferLocked()) << c.name;
    }
    // The last case: the textured batch first, in the order the groups came.
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_TRUE(draws()[0].texture);
    EXPECT_FALSE(draws()[1].texture);
}

TEST_F(Renderer, VerticesArePlacedByTheSpriteAndDrawnHighestZFirst)
{
    Ogre::RectSprite* low = rect("low", "", 0);
    low->setPosition(Vector2(0.5f, 0.25f));
    low->setScale(Vector2(2, 2));
    Ogre::RectSprite* high = rect("high", "A", 0);
    high->setZOrder(5);
    renderer->renderCanvas(viewport);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_TRUE(draws()[0].texture);
    ASSERT_EQ(draws()[1].vertices.size(), 6u);
    EXPECT_FLOAT_EQ(draws()[1].vertices[2].x, 0.7f);
    EXPECT_FLOAT_EQ(draws()[1].vertices[2].y, 0.45f);
    EXPECT_EQ(draws()[1].source, Ogre::SBF_ONE);
    // The camera's matrices are back once the canvas is drawn.
    EXPECT_EQ(setup.renderSystem.constant(4), camera->getViewMatrix(true));
}

TEST_F(Renderer, AGroupLargerThanTheBuffersIsDrawnAloneInGrownBuffers)
{
    rect("before", "", 0);
    canvas.createCircleSprite(TOgreName("big"), Vector2(0, 0), 0.5f, 2000);
    rect("zafter", "", 0.5f);
    renderer->renderCanvas(viewport);
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[1].vertices.size(), 2002u);
    EXPECT_EQ(draws()[1].operationType, 6);
    EXPECT_GE(renderer->getVertexCapacity(), 2002u);
    EXPECT_EQ(draws()[2].vertices.size(), 6u);
}

TEST_F(Renderer, MaterialRectanglesDrawOncePerPassOfTheBestTechnique)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        "TwoPasses", Ogre::Ext::ResourceManagerHelper::getGroup());
    material->getTechnique(0)->getPass(0)->setSelfIllumination(Ogre::ColourValue(0.5f, 0.25f, 0, 1));
    material->getTechnique(0)->createPass()->setSelfIllumination(Ogre::ColourValue(0, 0, 1, 1));
    rect("before", "", 0);
    canvas.createMaterialRectSprite(TOgreName("m"), Vector2(0, 0), Vector2(0.5f, 0.5f), TOgreName("TwoPasses"),
                                    Vector2(0, 0), Vector2(1, 1))
        ->setZOrder(-1);
    renderer->renderCanvas(viewport);
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[1].emissive, Ogre::ColourValue(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(draws()[2].emissive, Ogre::ColourValue(0, 0, 1, 1));
    // Sprite-space vertices: the world matrix places them.
    EXPECT_FLOAT_EQ(draws()[2].vertices[2].x, 0.5f);
    canvas.createMaterialRectSprite(TOgreName("missing"), Vector2(0, 0), Vector2(1, 1), TOgreName("NoSuchMaterial"),
                                    Vector2(0, 0), Vector2(1, 1));
    EXPECT_EQ(setup.ogre.linesStarting("createMaterialRectSprite").size(), 1u);
}

TEST_F(Renderer, ShownBoundingBoxSendsAGreenAdditiveCopy)
{
    rect("a", "", 0)->setShowBoundingBox(true);
    renderer->renderCanvas(viewport);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[1].vertices[0].colour, Ogre::ColourValue(0.2f, 1.0f, 0.2f, 1.0f).getAsABGR());
    EXPECT_EQ(draws()[1].dest, Ogre::SBF_ONE);
}

TEST_F(Renderer, SceneManagersAreRegisteredWhileACameraOrViewportNeedsThem)
{
    Ogre::Camera* second = scene->createCamera("second");
    renderer->addCamera(camera);
    renderer->addCamera(second);
    EXPECT_EQ(renderer->getSceneManagers().size(), 1u);
    renderer->removeCamera(camera);
    EXPECT_EQ(renderer->getSceneManagers().size(), 1u);
    renderer->addViewport(viewport);
    renderer->removeCamera(second);
    EXPECT_EQ(renderer->getSceneManagers().size(), 1u);
    renderer->addCamera(second);
    renderer->removeAllViewports();
    EXPECT_EQ(renderer->getSceneManagers().size(), 1u);
    renderer->removeAllCameras();
    EXPECT_TRUE(renderer->getSceneManagers().empty());
}

TEST_F(Renderer, TheRenderQueueHookDrawsOnlyForItsGroupAndAnEmptyInvocation)
{
    // The scene manager's render reads the controllers that the root's start makes.
    Ogre::ControllerManager controllers;
    rect("a", "", 0);
    renderer->addViewport(viewport);
    setup.ogre.root._pushCurrentSceneManager(scene);
    viewport->update();
    const std::size_t fromScene = draws().size();
    EXPECT_EQ(fromScene, 1u);
    bool skip = false;
    renderer->renderQueueStarted(100, "shadows", skip);
    renderer->renderQueueStarted(50, "", skip);
    EXPECT_EQ(draws().size(), fromScene);
    renderer->setRenderQueueGroup(100, true);
    viewport->update();
    EXPECT_EQ(draws().size(), fromScene);
    // Targets still draw with the hook off.
    renderer->addRenderTarget(&target);
    target.notifyUpdated();
    EXPECT_EQ(draws().size(), fromScene + 1);
    renderer->removeRenderTarget(&target);
    target.notifyUpdated();
    EXPECT_EQ(draws().size(), fromScene + 1);
    setup.ogre.root._popCurrentSceneManager(scene);
}

// The colour-ID hit test as the renderer sees it.
class FakeHitTest : public Ogre::IColourIDHitTestState
{
public:
    bool rendering = true;
    Ogre::Matrix4 crop = Ogre::Matrix4::IDENTITY;
    std::map<std::int32_t, std::uint32_t> ids;
    bool isRendering() const override { return rendering; }
    const Ogre::Matrix4& getCropMatrix() const override { return crop; }
    std::uint32_t getHitTestColourID(std::int32_t pickId) override
    {
        auto it = ids.find(pickId);
        if (it != ids.end())
            return it->second;
        const std::uint32_t id = static_cast<std::uint32_t>(ids.size() * 2);
        ids.emplace(pickId, id);
        return id;
    }
};

TEST_F(Renderer, ColourIdModeDrawsEachGroupInItsIdentifierColour)
{
    FakeHitTest hitTest;
    Ogre::IColourIDHitTestState::setSingleton(&hitTest);
    rect("a", "A", 0)->setPickId(7);
    rect("b", "A", 0.2f)->setPickId(9);
    rect("c", "", 0.4f);
    renderer->renderCanvas(viewport);
    Ogre::IColourIDHitTestState::setSingleton(nullptr);
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_TRUE(draws()[0].lighting);
    EXPECT_EQ(draws()[0].emissive, Ogre::ColourValue(0, 0, 0, 1));
    EXPECT_EQ(draws()[1].emissive, Ogre::ColourValue(0, 0, 2 / 255.0f, 1));
    EXPECT_EQ(draws()[2].emissive, Ogre::ColourValue(0, 0, 0, 0));
    // Without a hit test drawing, the mode is off.
    draws().clear();
    hitTest.rendering = false;
    renderer->renderCanvas(viewport);
    EXPECT_EQ(draws().size(), 2u);
    EXPECT_FALSE(draws()[0].lighting);
}
} // namespace
