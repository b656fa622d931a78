// The first map picture on the real engine: "Blank.s2d" loaded by the 2D operator with the
// scene canvas renderer, a background filling the view, two static images on the merged
// layer "props" and one 3D character between them in depth. The capture must show the
// character behind the nearer image and in front of the farther one, and the other way
// round once it walks below the nearer image's row.
#include "SceneWindowFixture.h"
#include "../tests/renderer/FakeColourIdHitTest.h"

#include "engine/canvas/sprite/ISprite.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/resource/IObjectResourceManager.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"
#include "engine/scene2d/scene/Scene2D.h"

#include <OgreColourValue.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreMovableObject.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Ogre;

const ColourValue kBackground(0.5f, 0.5f, 0.0f, 1.0f);

struct Step
{
    std::string text;
    float fraction;
};

class RecordingProgress : public IProgress
{
public:
    void setText(const char* text) override { mText = text; }
    void setProgress(float fraction) override { steps.push_back({mText, fraction}); }
    void finish() override { ++finished; }

    std::vector<Step> steps;
    int finished = 0;

private:
    std::string mText;
};


// A green 0.6 by 3 by 0.6 box centred on its node, of chosen type flags.
class Box : public ManualObject
{
public:
    Box(const String& name, std::uint32_t flags) : ManualObject(name), mFlags(flags)
    {
        begin("SampleCharacter", RenderOperation::OT_TRIANGLE_LIST);
        for (int corner = 0; corner < 8; ++corner)
            position(corner & 1 ? 0.3f : -0.3f, corner & 2 ? 1.5f : -1.5f, corner & 4 ? 0.3f : -0.3f);
        const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : faces)
            quad(face[0], face[1], face[2], face[3]);
        end();
    }
    std::uint32_t getTypeFlags() const override { return mFlags; }

private:
    std::uint32_t mFlags;
};

// An entity whose type casts ground shadows.
class ShadowCaster : public Entity
{
public:
    ShadowCaster(const String& name, const MeshPtr& mesh) : Entity(name, mesh) {}
    std::uint32_t getTypeFlags() const override { return SceneManager::ENTITY_TYPE_MASK | 0x10; }
};

class FirstPictureTest : public SceneWindowFixture
{
protected:
    void SetUp() override
    {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_operator = dynamic_cast<Scene2DOperator*>(m_layer->getScene2DOperator());
        ASSERT_NE(m_operator, nullptr);
        m_manager = Renderer::getSingletonPtr()->getSceneManager();
    }

    void TearDown() override
    {
        m_images.clear();
        for (auto& made : m_boxes)
        {
            SceneNode* node = made->getParentSceneNode();
            node->detachObject(made.get());
            m_manager->destroySceneNode(node);
        }
        m_boxes.clear();
        for (auto& caster : m_casters)
        {
            SceneNode* node = caster->getParentSceneNode();
            node->detachObject(caster.get());
            m_manager->destroySceneNode(node);
        }
        m_casters.clear();
        for (Entity* entity : m_entities)
        {
            SceneNode* node = entity->getParentSceneNode();
            m_manager->destroyEntity(entity);
            if (node)
                m_manager->destroySceneNode(node);
        }
        if (m_operator)
            m_operator->unloadScene();
        SceneWindowFixture::TearDown();
    }

    // A texture of one colour.
    static void plainTexture(const std::string& name, int width, int height, const ColourValue& colour)
    {
        TexturePtr texture = TextureManager::getSingleton().createManual(
            name, RGN_DEFAULT, TEX_TYPE_2D, width, height, 0, PF_BYTE_RGBA);
        Image image(PF_BYTE_RGBA, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setColourAt(colour, x, y, 0);
        texture->getBuffer()->blitFromMemory(image.getPixelBox());
    }

    // A static image instance on "props" at a scene pixel; its depth key comes back.
    std::int32_t image(const std::string& name, const ColourValue& colour, const Vector2& pixel,
                       const char* layer = "props")
    {
        plainTexture(name + ".png", 100, 100, colour);
        ResourcePtr made = IObjectResourceManager::getSingletonPtr()->createManual(
            TOgreName("StaticImageObjectResource." + name), TOgreName("StaticImageObjectResource"));
        auto& resource = static_cast<StaticImageObjectResource&>(*made);
        resource.setTextureName(TOgreName(name + ".png"));
        resource.setAnchor(Vector2(-50, 0));
        resource.setSceneBlendType(SBT_TRANSPARENT_ALPHA);
        m_images.emplace_back(new StaticImageObjectInstance(TOgreName(name), TOgreName("StaticImageObjectResource." + name)));
        StaticImageObjectInstance& instance = *m_images.back();
        instance.setLayerName(TOgreName(layer));
        instance.setPixelPosition(pixel);
        instance.setScene(m_operator->getScene());
        EXPECT_TRUE(instance.initialise());
        EXPECT_EQ(instance.getSprites().size(), 1u);
        return instance.getSprites().empty() ? 0 : instance.getSprites()[0]->getZOrder();
    }

    // A green character, 0.6 by 3 by 0.6 units, standing at the scene pixel.
    Entity* character(const Vector2& pixel)
    {
        Entity* entity = m_manager->createEntity(SceneManager::PT_CUBE);
        entity->setMaterialName("SampleCharacter");
        SceneNode* node = m_manager->getRootSceneNode()->createChildSceneNode();
        node->setScale(0.006f, 0.03f, 0.006f);
        node->attachObject(entity);
        m_entities.push_back(entity);
        place(entity, pixel);
        return entity;
    }

    // The character as an entity of a shadow-casting type.
    void shadowCaster(const Vector2& pixel)
    {
        Entity* prefab = character(pixel);
        m_casters.emplace_back(new ShadowCaster("caster" + std::to_string(m_casters.size()), prefab->getMesh()));
        ShadowCaster& caster = *m_casters.back();
        caster._notifyManager(m_manager);
        caster.setMaterialName("SampleCharacter");
        SceneNode* node = prefab->getParentSceneNode();
        node->detachObject(prefab);
        node->attachObject(&caster);
    }

    // The same figure as a movable object of its own type flags.
    Box* box(const Vector2& pixel, std::uint32_t typeFlags)
    {
        m_boxes.emplace_back(new Box("box" + std::to_string(m_boxes.size()), typeFlags));
        SceneNode* node = m_manager->getRootSceneNode()->createChildSceneNode();
        node->attachObject(m_boxes.back().get());
        place(m_boxes.back().get(), pixel);
        return m_boxes.back().get();
    }

    void place(MovableObject* object, const Vector2& pixel)
    {
        const Vector2 ground = m_operator->getScene()->getCoordinate()->pixelToWorld(pixel);
        object->getParentSceneNode()->setPosition(ground.x, 1.5f, ground.y);
    }

    // The window pixel of a scene pixel with the view centred on m_centre.
    ColourValue at(const Image& image, const Vector2& scenePixel) const
    {
        const int x = int(scenePixel.x - m_centre.x + kWidth / 2.0f);
        const int y = int(kHeight / 2.0f - (scenePixel.y - m_centre.y));
        return image.getColourAt(x, y, 0);
    }

    static bool near(const ColourValue& a, const ColourValue& b)
    {
        return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
    }

    void loadBlank(IProgress* progress)
    {
        m_operator->setProgress(progress);
        const float none = std::numeric_limits<float>::max();
        m_operator->loadScene(TOgreName("Blank.s2d"), Vector3(none, none, none));
        ASSERT_NE(m_operator->getScene(), nullptr);
        ASSERT_EQ(m_operator->getScene()->getRendererKind(), Scene2D::RENDERER_SCENE);
        plainTexture("FirstPictureBackground.png", 16, 16, kBackground);
        m_operator->addBackground(TOgreName("FirstPictureBackground.png"), 0, 0);
        m_operator->setCameraPosition(Vector3::ZERO, true, true);
        IScene2DNavigator* navigator = m_operator->getScene()->getNavigator();
        navigator->setPosition(m_operator->getScene()->getCoordinate()->pixelToWorld(m_centre), nullptr);
    }

    Scene2DOperator* m_operator = nullptr;
    SceneManager* m_manager = nullptr;
    Vector2 m_centre{512, 400};
    std::vector<std::unique_ptr<StaticImageObjectInstance>> m_images;
    std::vector<Entity*> m_entities;
    std::vector<std::unique_ptr<Box>> m_boxes;
    std::vector<std::unique_ptr<ShadowCaster>> m_casters;
};

const ColourValue kRed(1, 0, 0);
const ColourValue kBlue(0, 0, 1);
const ColourValue kGreen(0, 1, 0);

TEST_F(FirstPictureTest, TheCharacterStandsBetweenTheImagesByItsRowAndMovesInFrontWhenItWalksDown)
{
    RecordingProgress progress;
    loadBlank(&progress);
    // The load's own steps, without a ".sdt" list.
    ASSERT_GE(progress.steps.size(), 6u);
    EXPECT_EQ(progress.steps.front().text, "正在初始化场景");
    EXPECT_EQ(progress.steps[1].text, "打开场景");
    EXPECT_FLOAT_EQ(progress.steps[1].fraction, 0.1f);
    EXPECT_EQ(progress.steps.back().text, "场景加载完毕");
    EXPECT_FLOAT_EQ(progress.steps.back().fraction, 1.0f);
    EXPECT_EQ(progress.finished, 1);

    const Vector2 p = m_centre;
    const std::int32_t kA = image("A", kRed, Vector2(p.x - 40, p.y - 40));
    const std::int32_t kB = image("B", kBlue, Vector2(p.x + 40, p.y + 10));
    ASSERT_LT(kA, std::int32_t(p.y));
    ASSERT_GT(kB, std::int32_t(p.y));
    Entity* hero = character(p);

    Image first = capture();
    EXPECT_TRUE(near(at(first, Vector2(p.x + 140, p.y - 100)), kBackground)) << "an empty spot shows the background";
    EXPECT_TRUE(near(at(first, Vector2(p.x - 60, p.y + 30)), kRed));
    EXPECT_TRUE(near(at(first, Vector2(p.x + 60, p.y + 30)), kBlue));
    EXPECT_TRUE(near(at(first, Vector2(p.x - 12, p.y + 30)), kRed)) << "A is nearer: drawn over the character";
    EXPECT_TRUE(near(at(first, Vector2(p.x + 14, p.y + 30)), kGreen)) << "the character over the farther B";
    EXPECT_TRUE(near(at(first, Vector2(p.x, p.y + 100)), kGreen)) << "the character above both images";

    // See-through: where A hides the character, A is drawn faint over it.
    m_operator->getScene()->getSceneCanvasRenderer()->setEffectFlag(true, Scene2DCanvasRenderer::EFFECT_SEE_THROUGH);
    Image seeThrough = capture();
    EXPECT_TRUE(near(at(seeThrough, Vector2(p.x - 12, p.y + 30)), ColourValue(0.6f, 0.4f, 0)));
    EXPECT_TRUE(near(at(seeThrough, Vector2(p.x - 60, p.y + 30)), kRed)) << "nothing behind: A as it is";
    EXPECT_TRUE(near(at(seeThrough, Vector2(p.x + 14, p.y + 30)), kGreen));
    m_operator->getScene()->getSceneCanvasRenderer()->setEffectFlag(false, Scene2DCanvasRenderer::EFFECT_SEE_THROUGH);

    // Below A's row it is nearer than A.
    place(hero, Vector2(p.x, p.y - 50));
    Image moved = capture();
    EXPECT_TRUE(near(at(moved, Vector2(p.x - 12, p.y + 30)), kGreen));
    EXPECT_TRUE(near(at(moved, Vector2(p.x - 60, p.y + 30)), kRed));
}

TEST_F(FirstPictureTest, LateObjectsAreDrawnAfterEveryLayerAndOrdinaryOnesNeedTheObjectLayer)
{
    loadBlank(nullptr);
    const Vector2 p = m_centre;
    // "near" lies after the object layer: its image covers an ordinary object.
    image("N", kRed, Vector2(p.x, p.y - 40), "near");
    box(Vector2(p.x - 20, p.y), 0);
    box(Vector2(p.x + 20, p.y), 0x100);

    Image first = capture();
    EXPECT_TRUE(near(at(first, Vector2(p.x - 20, p.y + 80)), kGreen)) << "ordinary, above the image";
    EXPECT_TRUE(near(at(first, Vector2(p.x - 20, p.y + 30)), kRed)) << "ordinary, under the later layer";
    EXPECT_TRUE(near(at(first, Vector2(p.x + 20, p.y + 30)), kGreen)) << "late, over every layer";

    m_operator->getScene()->getLayerManager()->setObjectLayer(nullptr);
    Image without = capture();
    EXPECT_TRUE(near(at(without, Vector2(p.x - 20, p.y + 80)), kBackground)) << "no object layer: not drawn";
    EXPECT_TRUE(near(at(without, Vector2(p.x + 20, p.y + 80)), kGreen));
}

TEST_F(FirstPictureTest, OverlappingGroundShadowsDarkenOnceAndTheColourIdPassDrawsNone)
{
    loadBlank(nullptr);
    m_operator->getScene()->getSceneCanvasRenderer()->setEffectFlag(true, Scene2DCanvasRenderer::EFFECT_SHADOWS);
    const Vector2 p = m_centre;
    shadowCaster(Vector2(p.x - 4, p.y));
    // The light falls from the upper left: the shadow lies below and right of the feet.
    const Vector2 shadowSpot(p.x + 8, p.y - 25);
    Image one = capture();
    const ColourValue single = at(one, shadowSpot);
    EXPECT_NEAR(single.r, kBackground.r * 0.65f, 0.06f);
    EXPECT_NEAR(single.g, kBackground.g * 0.65f, 0.06f);

    shadowCaster(Vector2(p.x + 4, p.y));
    Image two = capture();
    EXPECT_TRUE(near(at(two, shadowSpot), single)) << "the second shadow must not darken it again";

    {
        FakeColourIdHitTest hitTest;
        Image picked = capture();
        EXPECT_FALSE(near(at(picked, shadowSpot), single));
        EXPECT_FALSE(near(at(picked, Vector2(p.x + 140, p.y - 100)), kBackground));
    }
}

TEST_F(FirstPictureTest, TheSampleSceneShowsItsGroundAndTreesFromItsObjectFile)
{
    m_operator->loadScene(TOgreName("Sample.s2d"), Vector3::ZERO);
    Scene2D* scene = m_operator->getScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getRendererKind(), Scene2D::RENDERER_SCENE);
    ILayerManager* layers = scene->getLayerManager();
    ASSERT_EQ(layers->getNumLayers(), 3u);
    EXPECT_TRUE(layers->isLayerMerged(layers->getLayer(TOgreName("props"))));
    m_centre = Vector2(2048, 2048);
    IScene2DNavigator* navigator = scene->getNavigator();
    navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
    navigator->setPosition(scene->getCoordinate()->pixelToWorld(m_centre), nullptr);
    Image image = capture();
    // The ground images cover the view in their two greens.
    int ground = 0;
    for (int y = 0; y < kHeight; y += 8)
        for (int x = 0; x < kWidth; x += 8)
        {
            const ColourValue c = image.getColourAt(x, y, 0);
            ground += near(c, ColourValue(70 / 255.0f, 110 / 255.0f, 50 / 255.0f)) ||
                      near(c, ColourValue(80 / 255.0f, 125 / 255.0f, 60 / 255.0f));
        }
    EXPECT_GT(ground, (kWidth / 8) * (kHeight / 8) / 2);
}

} // namespace
