// The merged drawing of a 2D scene without a render system: which objects the sprite
// queue takes and when they are drawn, the order of the merged list, the effect switches
// and where the viewport backgrounds land.
#include "CanvasTestSupport.h"
#include "../block/SceneStub.h"
#include "FakeColourIdHitTest.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/renderer/CanvasGeneralEffect.h"
#include "engine/scene2d/renderer/PostEffectMarkRttEffect.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/renderer/SpriteRenderQueue.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace Ogre;

// A movable object of chosen type flags with one triangle on a material.
class FlaggedObject : public ManualObject
{
public:
    FlaggedObject(const String& name, std::uint32_t flags, const String& material) : ManualObject(name), mFlags(flags)
    {
        begin(material, RenderOperation::OT_TRIANGLE_LIST);
        position(0, 0, 0);
        position(1, 0, 0);
        position(0, 1, 0);
        end();
    }
    std::uint32_t getTypeFlags() const override { return mFlags; }

private:
    std::uint32_t mFlags;
};


struct RendererFixture : public ::testing::Test
{
    CanvasTest::CanvasSetup setup;
    RenderTest::OgreSetup& ogre = setup.ogre;
    std::unique_ptr<Ext::SceneManager> manager;
    SceneStub scene;
    std::unique_ptr<LayerManager> layers;
    std::unique_ptr<Scene2DCanvasRenderer> renderer;
    std::vector<std::unique_ptr<FlaggedObject>> objects;

    RendererFixture()
    {
        MaterialPtr solid = MaterialManager::getSingleton().create("Solid", RGN_DEFAULT);
        MaterialPtr glass = MaterialManager::getSingleton().create("Glass", RGN_DEFAULT);
        glass->getTechnique(0)->getPass(0)->setSceneBlending(SBT_TRANSPARENT_ALPHA);
        solid->load();
        glass->load();
        MaterialManager::getSingleton().create(CanvasGeneralEffect::BACKGROUND_MATERIAL, RGN_DEFAULT);
        manager.reset(new Ext::SceneManager("scene"));
        scene.manager = manager.get();
        layers.reset(new LayerManager(&scene));
        scene.layers = layers.get();
        for (const char* name : {"ground", "props", "near"})
            layers->CreateLayer(TOgreName(name));
        for (ILayer* layer : layers->getLayers())
            layer->getCanvas()->setSize(Vector2(4096, 4096));
        renderer.reset(new Scene2DCanvasRenderer(layers.get()));
        renderer->setSceneManager(manager.get());
        renderer->setCoordinate(&scene.coordinate);
        layers->setCanvasRenderer(renderer.get(), false);
    }
    ~RendererFixture() override
    {
        renderer.reset();
        layers.reset();
        for (auto& object : objects)
            if (object->getParentSceneNode())
                object->getParentSceneNode()->detachObject(object.get());
        objects.clear();
        manager.reset();
    }

    // An object standing on the ground at the scene pixel, offered to the sprite queue.
    FlaggedObject* object(std::uint32_t flags, const Vector2& pixel, const String& material = "Solid")
    {
        objects.emplace_back(new FlaggedObject("object" + std::to_string(objects.size()), flags, material));
        const Vector2 ground = scene.coordinate.pixelToWorld(pixel);
        SceneNode* node = manager->getRootSceneNode()->createChildSceneNode(Vector3(ground.x, 0, ground.y));
        node->attachObject(objects.back().get());
        node->_update(true, false);
        renderer->getSpriteQueue().objectAboutToBeQueued(objects.back().get());
        return objects.back().get();
    }
    ISprite* sprite(const char* layer, const char* name, std::int32_t order)
    {
        ICanvas* canvas = layers->getLayer(TOgreName(layer))->getCanvas();
        ISprite* made = canvas->createRectSprite(TOgreName(name), Vector2(0, 0), Vector2(10, 10), TOgreName(), Vector2(0, 0),
                                                 Vector2(1, 1));
        made->setZOrder(order);
        return made;
    }
    // The draw list of one pass kind over a layer's canvas.
    const SpriteRenderQueue::DrawList& pass(Scene2DCanvasRenderer::PassKind kind, const char* layer)
    {
        renderer->setCurrentLayerCanvas(layer ? layers->getLayer(TOgreName(layer))->getCanvas() : nullptr);
        renderer->setPassKind(kind);
        renderer->fillDrawList(nullptr);
        return renderer->getSpriteQueue().getDrawList();
    }
};

TEST_F(RendererFixture, LateTypeFlagsGoToTheClosingPassOnlyAndTheQueueKeepsEveryObject)
{
    SpriteRenderQueue& queue = renderer->getSpriteQueue();
    EXPECT_EQ(manager->getMOUpdateRenderQueueListener(), &queue);
    FlaggedObject plain("plain", 0x40000000, "Solid");
    EXPECT_FALSE(queue.objectAboutToBeQueued(&plain)) << "the scene manager must not queue it itself";

    struct Case
    {
        std::uint32_t flags;
        bool late;
    } cases[] = {{0x40000000, false}, {0x100, true}, {0x80000, true}, {0x80100 | 0x40000000, true}, {0x200, false}};
    for (const Case& c : cases)
    {
        queue.queueCleared();
        FlaggedObject* made = object(c.flags, Vector2(100, 100));
        EXPECT_EQ(queue.getLateObjects().size(), c.late ? 1u : 0u) << std::hex << c.flags;
        EXPECT_EQ(queue.getObjects().size(), c.late ? 0u : 1u) << std::hex << c.flags;
        EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground").size(), c.late ? 0u : 1u);
        const auto& closing = pass(Scene2DCanvasRenderer::PASS_CLOSING, "near");
        ASSERT_EQ(closing.size(), c.late ? 1u : 0u);
        if (c.late)
            EXPECT_EQ(closing[0].renderable, made->getSection(0));
    }
    // A hidden object is taken out of the queue but not drawn.
    queue.queueCleared();
    object(0x40000000, Vector2(100, 100))->setVisible(false);
    EXPECT_EQ(queue.getObjects().size(), 1u);
    EXPECT_TRUE(pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground").empty());

    queue.queueCleared();
    EXPECT_TRUE(queue.getObjects().empty());
    EXPECT_TRUE(queue.getLateObjects().empty());
}

TEST_F(RendererFixture, TheQueueLeavesItsSceneManagerAndRefusesAForeignOne)
{
    renderer.reset();
    EXPECT_EQ(manager->getMOUpdateRenderQueueListener(), nullptr);

    SpriteRenderQueue queue;
    std::unique_ptr<Ogre::SceneManager> foreign(ogre.root.createSceneManager());
    queue.setSceneManager(foreign.get());
    EXPECT_EQ(queue.getSceneManager(), nullptr);
    EXPECT_EQ(ogre.linesStarting("[2D] scene manager \"" + foreign->getName() + "\" is not the engine's").size(), 1u);
    ogre.root.destroySceneManager(foreign.release());
    queue.setSceneManager(manager.get());
    queue.setSceneManager(nullptr);
    EXPECT_EQ(manager->getMOUpdateRenderQueueListener(), nullptr);
}

TEST_F(RendererFixture, ObjectsAreKeyedByTheirScenePixelRowAndMergedLayersJoinTheObjectLayer)
{
    layers->setObjectLayer(layers->getLayer(TOgreName("ground")));
    layers->setLayerMerged(layers->getLayer(TOgreName("props")), true);
    ISprite* a = sprite("props", "A", 300);
    ISprite* b = sprite("props", "B", 500);
    ISprite* tile = sprite("ground", "tile", 100);
    sprite("near", "tree", 900);
    FlaggedObject* hero = object(0x40000000, Vector2(200, 400));

    const auto& list = pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground");
    ASSERT_EQ(list.size(), 4u);
    // Larger keys first: B (500), the hero (400), A (300), the ground tile (100).
    EXPECT_EQ(list[0].sprite, b);
    EXPECT_EQ(list[1].renderable, hero->getSection(0));
    EXPECT_EQ(list[1].key, 400);
    EXPECT_EQ(list[2].sprite, a);
    EXPECT_EQ(list[3].sprite, tile);

    // A merged layer is not drawn on its own, an ordinary layer only with its own sprites.
    const auto& near = pass(Scene2DCanvasRenderer::PASS_LAYER, "near");
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].key, 900);

    // A hidden merged layer adds nothing.
    layers->getLayer(TOgreName("props"))->setVisible(false);
    EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground").size(), 2u);
}

TEST_F(RendererFixture, InTheColourIdModeMergedSpritesStayOnTheirLayerAndSpritesNeedToBeHitTestable)
{
    layers->setObjectLayer(layers->getLayer(TOgreName("ground")));
    layers->setLayerMerged(layers->getLayer(TOgreName("props")), true);
    sprite("props", "A", 300);
    sprite("near", "tree", 900);
    object(0x40000000, Vector2(200, 400));
    object(0x400, Vector2(210, 410));
    FakeColourIdHitTest hitTest;

    EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground").size(), 2u)
        << "both objects, no merged sprites while all objects are hit-testable";
    renderer->setAllObjectsHitTestable(false);
    EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_OBJECT_LAYER, "ground").size(), 1u) << "0x1C00 objects left out";
    EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_LAYER, "props").size(), 1u);
    renderer->setSpritesHitTestable(false);
    EXPECT_EQ(pass(Scene2DCanvasRenderer::PASS_LAYER, "near").size(), 0u);
}

TEST_F(RendererFixture, TheListSortsByKeyStablyAndEachRunOf3DEntriesInQueueOrder)
{
    Pass* solid = MaterialManager::getSingleton().getByName("Solid")->getTechnique(0)->getPass(0);
    Pass* glass = MaterialManager::getSingleton().getByName("Glass")->getTechnique(0)->getPass(0);
    FlaggedObject near("near", 0, "Glass");
    FlaggedObject far("far", 0, "Glass");
    SceneNode* nearNode = manager->getRootSceneNode()->createChildSceneNode(Vector3(0, 0, 1));
    SceneNode* farNode = manager->getRootSceneNode()->createChildSceneNode(Vector3(0, 0, 50));
    nearNode->attachObject(&near);
    farNode->attachObject(&far);
    nearNode->_update(true, false);
    farNode->_update(true, false);
    Camera* camera = manager->createCamera("eye");
    manager->getRootSceneNode()->attachObject(camera);

    ISprite* first = sprite("near", "first", 0);
    ISprite* second = sprite("near", "second", 0);
    auto spriteEntry = [](ISprite* sprite, std::int32_t key) {
        SpriteRender entry;
        entry.sprite = sprite;
        entry.key = key;
        return entry;
    };
    auto entry3D = [](Pass* pass, Renderable* renderable, std::int32_t key, bool shadow, bool transparent,
                      std::uint32_t priority) {
        SpriteRender entry;
        entry.pass = pass;
        entry.renderable = renderable;
        entry.key = key;
        entry.shadow = shadow;
        entry.transparent = transparent;
        entry.priority = priority;
        return entry;
    };
    SpriteRenderQueue::DrawList list = {
        spriteEntry(first, 10),
        entry3D(glass, near.getSection(0), 20, false, true, 0),
        entry3D(solid, near.getSection(0), 20, false, false, 5),
        entry3D(glass, far.getSection(0), 20, false, true, 0),
        entry3D(solid, far.getSection(0), 20, false, false, 0),
        entry3D(solid, far.getSection(0), 20, true, false, 0),
        spriteEntry(second, 10),
        entry3D(solid, near.getSection(0), 5, false, false, 0),
    };
    SpriteRenderQueue::sort(list, camera);
    ASSERT_EQ(list.size(), 8u);
    // The run at key 20: shadow, then priority 0 opaque, the transparent ones far to near,
    // then priority 5.
    EXPECT_TRUE(list[0].shadow);
    EXPECT_FALSE(list[1].transparent);
    EXPECT_EQ(list[1].priority, 0u);
    EXPECT_EQ(list[2].renderable, far.getSection(0));
    EXPECT_TRUE(list[2].transparent);
    EXPECT_EQ(list[3].renderable, near.getSection(0));
    EXPECT_TRUE(list[3].transparent);
    EXPECT_EQ(list[4].priority, 5u);
    // Equal keys keep their canvas order.
    EXPECT_EQ(list[5].sprite, first);
    EXPECT_EQ(list[6].sprite, second);
    EXPECT_EQ(list[7].key, 5);
    nearNode->detachObject(&near);
    farNode->detachObject(&far);
    manager->getRootSceneNode()->detachObject(camera);
}

TEST_F(RendererFixture, EffectFlagsReachBothEffectsOnlyOnAChange)
{
    CanvasGeneralEffect& shadow = renderer->getShadowEffect();
    PostEffectMarkRttEffect& silhouette = renderer->getSilhouetteEffect();
    renderer->setEffectFlag(true, Scene2DCanvasRenderer::EFFECT_SHADOWS);
    EXPECT_TRUE(shadow.getShadowsOn());
    EXPECT_FALSE(shadow.getSeeThroughOn());
    EXPECT_FALSE(silhouette.getShadowsOn());

    // Switched behind the renderer's back: the same flag again must not touch the effect.
    shadow.setShadowsOn(false);
    renderer->setEffectFlag(true, Scene2DCanvasRenderer::EFFECT_SHADOWS);
    EXPECT_FALSE(shadow.getShadowsOn());
    EXPECT_EQ(renderer->getEffectFlags(), 1u);

    renderer->setEffectFlag(true, Scene2DCanvasRenderer::EFFECT_SEE_THROUGH);
    EXPECT_TRUE(shadow.getShadowsOn());
    EXPECT_TRUE(shadow.getSeeThroughOn());
    EXPECT_TRUE(silhouette.getSeeThroughOn());
    EXPECT_FALSE(silhouette.getShadowsOn());
    renderer->setEffectFlag(false, Scene2DCanvasRenderer::EFFECT_SHADOWS);
    EXPECT_FALSE(shadow.getShadowsOn());
    EXPECT_EQ(renderer->getEffectFlags(), 2u);
}

TEST(BackgroundPlacement, ABackgroundIsDrawnOneTexelAPixelCentredOnTheView)
{
    struct Case
    {
        Vector2 viewport, size, quadMin, quadMax, uvMin, uvMax;
    } cases[] = {
        {{1024, 768}, {0, 0}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}},
        {{1024, 768}, {2048, 1024}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {0.25f, 0.125f}, {0.75f, 0.875f}},
        {{1024, 768}, {512, 384}, {-0.25f, -0.25f}, {0.25f, 0.25f}, {0, 0}, {1, 1}},
        {{1024, 768}, {1024, 1536}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.25f}, {1, 0.75f}},
    };
    for (const Case& c : cases)
    {
        const BackgroundPlacement place = CanvasGeneralEffect::placeBackground(c.viewport, c.size);
        for (int axis = 0; axis < 2; ++axis)
        {
            EXPECT_FLOAT_EQ(place.quadMin[axis], c.quadMin[axis]) << c.size << " axis " << axis;
            EXPECT_FLOAT_EQ(place.quadMax[axis], c.quadMax[axis]) << c.size << " axis " << axis;
            EXPECT_FLOAT_EQ(place.uvMin[axis], c.uvMin[axis]) << c.size << " axis " << axis;
            EXPECT_FLOAT_EQ(place.uvMax[axis], c.uvMax[axis]) << c.size << " axis " << axis;
        }
    }
}

TEST_F(RendererFixture, RemovingABackgroundTakesTheFirstOfItsNameAndAnUnknownNameChangesNothing)
{
    CanvasGeneralEffect& effect = renderer->getShadowEffect();
    effect.addBackground(TOgreName("sky.png"), Vector2(0, 0));
    effect.addBackground(TOgreName("hills.png"), Vector2(2048, 1024));
    effect.addBackground(TOgreName("sky.png"), Vector2(512, 512));
    ASSERT_EQ(effect.getBackgrounds().size(), 3u);
    const String firstMaterial = effect.getBackgrounds()[0].material->getName();
    EXPECT_EQ(effect.getBackgrounds()[0].material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(),
              "sky.png");

    effect.removeBackground(TOgreName("clouds.png"));
    EXPECT_EQ(effect.getBackgrounds().size(), 3u);
    effect.removeBackground(TOgreName("sky.png"));
    ASSERT_EQ(effect.getBackgrounds().size(), 2u);
    EXPECT_EQ(effect.getBackgrounds()[0].textureName, TOgreName("hills.png"));
    EXPECT_EQ(effect.getBackgrounds()[1].size, Vector2(512, 512));
    EXPECT_FALSE(MaterialManager::getSingleton().resourceExists(firstMaterial, RGN_DEFAULT));
}
} // namespace
