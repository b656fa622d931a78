// Canvases, their managers and the sprites on them.
#include "CanvasTestSupport.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/manager/CanvasResourceManager.h"
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"
#include "engine/canvas/sprite/AniRectSprite.h"
#include "engine/canvas/sprite/CircleSprite.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/canvas/sprite/PointSprite.h"
#include "engine/canvas/sprite/RectBorderSprite.h"
#include "engine/canvas/sprite/RectSprite.h"

#include <OgreException.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace CanvasTest;
using Ogre::TOgreName;
using Ogre::Vector2;

class CanvasFixture : public ::testing::Test
{
protected:
    CanvasSetup setup;
    Ogre::Canvas canvas{TOgreName("layer")};

    Ogre::TexturePtr declareTexture(const std::string& name)
    {
        return Ogre::TextureManager::getSingleton().createManual(
            name, Ogre::Ext::ResourceManagerHelper::getGroup(), Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_A8R8G8B8);
    }
};

void expectBox(const Ogre::AxisAlignedBox& box, Ogre::Vector3 low, Ogre::Vector3 high)
{
    ASSERT_TRUE(box.isFinite());
    EXPECT_TRUE(box.getMinimum().positionEquals(low, 1e-4f)) << box.getMinimum();
    EXPECT_TRUE(box.getMaximum().positionEquals(high, 1e-4f)) << box.getMaximum();
}

TEST_F(CanvasFixture, DefaultCameraKeepsXAndYAndMapsTheDepthRange)
{
    EXPECT_EQ(canvas.getViewMatrix(), Ogre::Matrix4::IDENTITY);
    const Ogre::Matrix4& projection = canvas.getProjectionMatrix();
    const Ogre::Vector3 corner = projection * Ogre::Vector3(0.7f, -0.3f, 0);
    EXPECT_FLOAT_EQ(corner.x, 0.7f);
    EXPECT_FLOAT_EQ(corner.y, -0.3f);
    EXPECT_FLOAT_EQ(corner.z, -1.0f);
    EXPECT_FLOAT_EQ((projection * Ogre::Vector3(0, 0, 1)).z, 1.0f);
    expectBox(canvas.getVisibleBox(), {-1, -1, 0}, {1, 1, 1});
}

TEST_F(CanvasFixture, CameraChangesRecomputeEveryCachedResult)
{
    canvas.getViewMatrix();
    canvas.setRotation(Ogre::Math::PI / 4);
    // The extent widens by the square root of 2; the box is that extent turned by 45
    // degrees, which widens its bounds once more.
    const float widened = std::sqrt(2.0f);
    EXPECT_NEAR(canvas.getProjectionMatrix()[0][0], 1 / widened, 1e-6f);
    EXPECT_NEAR(canvas.getProjectionMatrix()[1][1], 1 / widened, 1e-6f);
    expectBox(canvas.getVisibleBox(), {-2, -2, 0}, {2, 2, 1});
    canvas.setRotation(0);
    canvas.setPosition(Vector2(3, 4));
    EXPECT_FLOAT_EQ((canvas.getViewMatrix() * Ogre::Vector3(3, 4, 0)).x, 0);
    expectBox(canvas.getVisibleBox(), {2, 3, 0}, {4, 5, 1});
    // The same value again still invalidates: a later read sees the new scale.
    canvas.getVisibleBox();
    canvas.setPosition(Vector2(3, 4));
    canvas.setScale(Vector2(2, 2));
    expectBox(canvas.getVisibleBox(), {2.5f, 3.5f, 0}, {3.5f, 4.5f, 1});
}

TEST_F(CanvasFixture, DuplicateSpriteNameIsRefusedAndTheFirstStays)
{
    Ogre::PointSprite* first = canvas.createPointSprite(TOgreName("a"), Vector2(0, 0));
    try
    {
        canvas.createPointSprite(TOgreName("a"), Vector2(1, 1));
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "Item with name: a already exists!");
        EXPECT_EQ(e.getSource(), "Canvas::_addSprite");
    }
    EXPECT_EQ(canvas.getSprite(TOgreName("a")), first);
    EXPECT_EQ(canvas.getSprites().size(), 1u);
}

// A sprite that creates another one while the canvas asks whether it is visible.
class IntrudingSprite : public Ogre::PointSprite
{
public:
    using PointSprite::PointSprite;
    bool isVisible() const override
    {
        getCanvas()->createPointSprite(TOgreName("late"), Vector2(0, 0));
        return true;
    }
};

TEST_F(CanvasFixture, ChangesWhileTheTableIsWalkedAreRefused)
{
    canvas._addSprite(new IntrudingSprite(TOgreName("intruder"), &canvas));
    Ogre::ICanvas::SpriteList found;
    try
    {
        canvas.findVisibleSprites(found, 0xFFFFFFFF);
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "mIteratering is true!");
    }
    EXPECT_FALSE(canvas.isIterating());
    EXPECT_EQ(canvas.getSprite(TOgreName("late")), nullptr);
    canvas.destroySprite(TOgreName("missing"));
    canvas.destroySprite(TOgreName("intruder"));
    EXPECT_EQ(canvas.getSprite(TOgreName("intruder")), nullptr);
}

TEST_F(CanvasFixture, VisibleSpritesMatchFlagsVisibilityAndTheBox)
{
    canvas.createPointSprite(TOgreName("inside"), Vector2(0.5f, 0.5f));
    canvas.createPointSprite(TOgreName("outside"), Vector2(5, 5));
    canvas.createPointSprite(TOgreName("hidden"), Vector2(0, 0))->setVisible(false);
    canvas.createPointSprite(TOgreName("unflagged"), Vector2(0, 0))->setQueryFlags(0);
    canvas.createPointSprite(TOgreName("masked"), Vector2(0, 0))->setQueryFlags(2);
    Ogre::ICanvas::SpriteList found;
    canvas.findVisibleSprites(found, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getName(), TOgreName("inside"));
    found.clear();
    canvas.findVisibleSprites(found, 0xFFFFFFFF);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(CanvasFixture, NewSpriteDefaultsAndBlendTypes)
{
    Ogre::PointSprite* sprite = canvas.createPointSprite(TOgreName("p"), Vector2(0, 0));
    EXPECT_EQ(sprite->getBlendType(), 4);
    EXPECT_EQ(sprite->getQueryFlags(), 0xFFFFFFFFu);
    sprite->setBlendType(0);
    EXPECT_FALSE(sprite->getDepthCheckEnabled());
    EXPECT_EQ(sprite->getSourceBlendFactor(), 7);
    sprite->setBlendType(7);
    EXPECT_EQ(sprite->getBlendType(), 0);
    sprite->setDepthCheckEnabled(true);
    EXPECT_EQ(sprite->getBlendType(), -1);
    sprite->setBlendType(2);
    EXPECT_EQ(sprite->getBlendType(), 2);
}

TEST_F(CanvasFixture, MovingASpriteKeepsItsGeometry)
{
    Ogre::LineSprite* line = canvas.createLineSprite(TOgreName("l"), Vector2(0, 0), Vector2(1, 0));
    line->updateGeometry();
    const Ogre::SpriteVertex* before = line->getGroups().front().vertices.data();
    line->setPosition(Vector2(0.25f, 0));
    EXPECT_FALSE(line->isGeometryDirty());
    line->updateGeometry();
    EXPECT_EQ(line->getGroups().front().vertices.data(), before);
    expectBox(line->getWorldBoundingBox(), {0.25f, 0, 0}, {1.25f, 0, 0});
}

TEST_F(CanvasFixture, CircleGeometryAndBox)
{
    struct Case
    {
        float radius;
        std::uint16_t segments;
        std::size_t groups;
        std::size_t vertices;
    };
    const Case cases[] = {{0.002f, 16, 0, 0}, {1, 2, 0, 0}, {1, 3, 1, 5}, {1, 128, 1, 130}};
    int index = 0;
    for (const Case& c : cases)
    {
        Ogre::CircleSprite* circle =
            canvas.createCircleSprite(TOgreName("c" + std::to_string(index++)), Vector2(0, 0), c.radius, c.segments);
        circle->updateGeometry();
        ASSERT_EQ(circle->getGroupCount(), c.groups) << c.radius << " " << c.segments;
        if (c.groups)
        {
            const Ogre::SpriteVertexGroup& group = circle->getGroups().front();
            EXPECT_EQ(group.operationType, 6);
            EXPECT_EQ(group.vertices.size(), c.vertices);
            EXPECT_EQ(group.owner, circle);
            EXPECT_FLOAT_EQ(group.vertices.back().x, c.radius);
        }
    }
    Ogre::CircleSprite* placed = canvas.createCircleSprite(TOgreName("placed"), Vector2(5, 5), 2, 16);
    expectBox(placed->getBoundingBox(), {3, 3, 0}, {7, 7, 0});
}

TEST_F(CanvasFixture, RectangleTexturesYUp)
{
    Ogre::RectSprite* rect = canvas.createRectSprite(TOgreName("r"), Vector2(0, 0), Vector2(1, 1), TOgreName(),
                                                     Vector2(0, 0), Vector2(1, 1));
    rect->updateGeometry();
    const auto& vertices = rect->getGroups().front().vertices;
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(vertices[0].x, 0);
    EXPECT_EQ(vertices[0].y, 0);
    EXPECT_EQ(vertices[0].v, 1);
    EXPECT_EQ(vertices[5].y, 1);
    EXPECT_EQ(vertices[5].v, 0);
    EXPECT_EQ(vertices[0].colour, 0xFFFFFFFFu);
}

TEST_F(CanvasFixture, DefaultBorderIsFourBarsAroundTheCorners)
{
    Ogre::RectBorderSprite* border = canvas.createRectBorderSprite(TOgreName("b"), Vector2(0, 0), Vector2(10, 10), 1,
                                                                   1, 1, 1);
    border->updateGeometry();
    ASSERT_EQ(border->getGroupCount(), 4u);
    const float expected[4][4] = {{-0.5f, 0, 0.5f, 10}, {0, -0.5f, 10, 0.5f}, {9.5f, 0, 10.5f, 10}, {0, 9.5f, 10, 10.5f}};
    int i = 0;
    for (const Ogre::SpriteVertexGroup& group : border->getGroups())
    {
        EXPECT_FLOAT_EQ(group.vertices[0].x, expected[i][0]);
        EXPECT_FLOAT_EQ(group.vertices[0].y, expected[i][1]);
        EXPECT_FLOAT_EQ(group.vertices[2].x, expected[i][2]);
        EXPECT_FLOAT_EQ(group.vertices[2].y, expected[i][3]);
        ++i;
    }
    expectBox(border->getBoundingBox(), {0, 0, 0}, {10, 10, 0});
}

TEST_F(CanvasFixture, AnimatedRectangleSteppedByFrames)
{
    Ogre::ICanvas::AniFrameList frames(4);
    for (int i = 0; i < 4; ++i)
    {
        declareTexture("frame" + std::to_string(i));
        frames[i].texture = TOgreName("frame" + std::to_string(i));
    }
    Ogre::AniRectSprite* sprite =
        canvas.createAniRectSprite(TOgreName("ani"), Vector2(0, 0), Vector2(1, 1), frames, 1.0f);
    ASSERT_TRUE(sprite->getFrames()[3].texture);
    Ogre::FrameEvent step{0, 0.3f};
    sprite->frameStarted(step);
    EXPECT_EQ(sprite->getCurrentFrame(), 1);
    sprite->updateGeometry();
    EXPECT_EQ(sprite->getGroups().front().texture->getName(), "frame1");
    step.timeSinceLastFrame = 0.7f;
    sprite->frameStarted(step);
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
    step.timeSinceLastFrame = 0.2f;
    sprite->frameStarted(step);
    EXPECT_EQ(sprite->getElapsedTime(), 0);
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    // A shorter list before the next frame must not leave the index past its end.
    sprite->frameStarted(Ogre::FrameEvent{0, 0.9f});
    ASSERT_EQ(sprite->getCurrentFrame(), 3);
    sprite->setFrames(Ogre::AniRectSprite::FrameList(sprite->getFrames().begin(), sprite->getFrames().begin() + 2));
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    sprite->updateGeometry();
    EXPECT_EQ(sprite->getGroups().front().texture->getName(), "frame0");
    // Without a cycle time it draws untextured.
    sprite->setCycleTime(0);
    sprite->updateGeometry();
    EXPECT_FALSE(sprite->getGroups().front().texture);
    EXPECT_EQ(sprite->getGroups().front().vertices[0].u, 0);
}

// A renderer that counts its destruction.
class CountedRenderer : public Ogre::DefaultCanvasRenderer
{
public:
    CountedRenderer(Ogre::ICanvas* canvas, int* destroyed) : DefaultCanvasRenderer(canvas, 16, 16), count(destroyed) {}
    ~CountedRenderer() override { ++*count; }
    int* count;
};

TEST_F(CanvasFixture, ReplacingAnOwnedRendererDeletesIt)
{
    int destroyed = 0;
    auto* first = new CountedRenderer(&canvas, &destroyed);
    canvas.setRenderer(first, true);
    canvas.setRenderer(first, true);
    EXPECT_EQ(destroyed, 0);
    CountedRenderer second(&canvas, &destroyed);
    canvas.setRenderer(&second, false);
    EXPECT_EQ(destroyed, 1);
    canvas.setRenderer(nullptr, false);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CanvasFixture, CanvasManagerNamesOwnAndRefusesDuplicates)
{
    Ogre::CanvasManager& manager = *Ogre::CanvasManager::getSingletonPtr();
    EXPECT_EQ(Ogre::ICanvasManager::getSingletonPtr(), &manager);
    Ogre::ICanvas* first = manager.createCanvas(TOgreName("map"), true);
    auto* renderer = dynamic_cast<Ogre::DefaultCanvasRenderer*>(first->getRenderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getVertexCapacity(), 1024u);
    EXPECT_EQ(renderer->getIndexCapacity(), 4096u);
    EXPECT_THROW(manager.createCanvas(TOgreName("MAP"), false), Ogre::ItemIdentityException);
    EXPECT_EQ(manager.getCanvas(TOgreName("map")), first);
    manager.destroyCanvas(first);
    EXPECT_EQ(manager.getCanvas(TOgreName("map")), nullptr);
    manager.destroyCanvas(TOgreName("map"));
    manager.createCanvas(TOgreName("kept"), false);
    EXPECT_EQ(manager.getCanvasCount(), 1u);
}

TEST_F(CanvasFixture, CanvasTexturesUnloadOnlyWhenIdle)
{
    Ogre::CanvasResourceManager& textures = *Ogre::CanvasResourceManager::getSingletonPtr();
    EXPECT_FALSE(textures.unloadIdleTextures());
    declareTexture("idle.png");
    Ogre::TexturePtr held = declareTexture("held.png");
    EXPECT_TRUE(textures.loadTexture(TOgreName("idle.png")));
    EXPECT_TRUE(textures.loadTexture(TOgreName("idle.png")));
    EXPECT_TRUE(textures.loadTexture(TOgreName("held.png")));
    EXPECT_FALSE(textures.loadTexture(TOgreName("nowhere.png")));
    EXPECT_EQ(textures.getTextureCount(), 2u);
    EXPECT_FALSE(textures.unloadTexture(TOgreName("held.png")));
    EXPECT_TRUE(textures.unloadIdleTextures());
    EXPECT_EQ(textures.getTextureCount(), 1u);
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("idle.png",
                                                                     Ogre::Ext::ResourceManagerHelper::getGroup()));
    held.reset();
    EXPECT_TRUE(textures.unloadTexture(TOgreName("held.png")));
    EXPECT_EQ(textures.getTextureCount(), 0u);
}
} // namespace
