#include "GLRootFixture.h"

#include "engine/core/object/OgreObject.h"
#include "engine/render/hittest/ColourIDHitTest.h"
#include "engine/render/hittest/ColourIdStamp.h"
#include "engine/render/hittest/HitTestOwner.h"
#include "engine/render/scene/SceneManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreRenderTargetListener.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>

namespace
{
using Ogre::ColourIDHitTest;
using Rect = Ogre::ColourIDHitTest::Rect;

// The window's 160 x 120 view from z = 300 onto cubes of 100 units: one at x = -90
// (viewport x 0.08..0.38), one at x = +90 (0.62..0.92); nothing at the middle.
constexpr float LEFT_X = 0.23f;
constexpr float RIGHT_X = 0.77f;
constexpr float MIDDLE_X = 0.5f;

class ColourIDHitTestTest : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        GLWindowTest::SetUp();
        m_hit = ColourIDHitTest::getSingletonPtr();
        ASSERT_NE(m_hit, nullptr);
        m_scene = m_gl.root->createSceneManager(Ogre::Ext::SceneManager::TYPE_NAME);
        m_camera = makeCamera(m_scene);
        m_viewport = m_gl.renderWindow->addViewport(m_camera);
    }

    static Ogre::Camera* makeCamera(Ogre::SceneManager* scene)
    {
        Ogre::Camera* camera = scene->createCamera("camera");
        camera->setNearClipDistance(1);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(camera);
        node->setPosition(0, 0, 300);
        return camera;
    }

    Ogre::Entity* addCube(Ogre::SceneManager* scene, float x, float z = 0.0f)
    {
        Ogre::Entity* cube = scene->createEntity(Ogre::SceneManager::PT_CUBE);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(cube);
        node->setPosition(x, 0, z);
        return cube;
    }

    Ogre::OgreObject* pick(float x) { return m_hit->hitTestPoint(m_viewport, x, 0.5f); }

    ColourIDHitTest* m_hit = nullptr;
    Ogre::SceneManager* m_scene = nullptr;
    Ogre::Camera* m_camera = nullptr;
    Ogre::Viewport* m_viewport = nullptr;
    Ogre::OgreObject m_a;
    Ogre::OgreObject m_b;
};

TEST_F(ColourIDHitTestTest, AnEmptySceneGivesNothing)
{
    EXPECT_EQ(pick(MIDDLE_X), nullptr);
    EXPECT_TRUE(m_hit->hitTestRect(m_viewport, Rect{0, 0, 1, 1}).empty());
    // A rectangle wholly left of or above the view renders nothing.
    EXPECT_TRUE(m_hit->hitTestRect(m_viewport, Rect{-0.5f, 0, 0, 1}).empty());
    EXPECT_TRUE(m_hit->hitTestRect(m_viewport, Rect{0, -0.5f, 1, 0}).empty());
}

TEST_F(ColourIDHitTestTest, PointsPickTheObjectUnderThemAndRectanglesEveryObjectInside)
{
    Ogre::HitTestOwner::set(*addCube(m_scene, -90), &m_a);
    Ogre::HitTestOwner::set(*addCube(m_scene, 90), &m_b);
    for (bool small : {false, true})
    {
        SCOPED_TRACE(small ? "16 x 16" : "320 x 240");
        if (small)
            m_hit->useSmallRectTexture();
        EXPECT_EQ(pick(LEFT_X), &m_a);
        EXPECT_EQ(pick(RIGHT_X), &m_b);
        EXPECT_EQ(pick(MIDDLE_X), nullptr);
        // Column by column: the left cube first.
        EXPECT_EQ(m_hit->hitTestRect(m_viewport, Rect{0, 0, 1, 1}), (std::vector<Ogre::OgreObject*>{&m_a, &m_b}));
        EXPECT_EQ(m_hit->hitTestRect(m_viewport, Rect{0.5f, 0, 1, 1}), (std::vector<Ogre::OgreObject*>{&m_b}));
        EXPECT_TRUE(m_hit->hitTestRect(m_viewport, Rect{0.45f, 0.1f, 0.55f, 0.9f}).empty());
        // A rectangle of no width is a one-pixel strip.
        EXPECT_EQ(m_hit->hitTestRect(m_viewport, Rect{LEFT_X, 0, LEFT_X, 1}), (std::vector<Ogre::OgreObject*>{&m_a}));
        EXPECT_NEAR(m_hit->getCropMatrix()[0][0], float(m_viewport->getActualWidth()), 0.01f);
    }
    EXPECT_EQ(m_hit->getRectTextureWidth(), 16u);
}

TEST_F(ColourIDHitTestTest, APointAtTheLeftEdgeRendersFromZeroToOnePixel)
{
    pick(0.0f);
    // Left clamped to 0, right at 1/W: the crop scales x by W and moves the strip to the left edge.
    const Ogre::Matrix4& crop = m_hit->getCropMatrix();
    const float w = float(m_viewport->getActualWidth());
    EXPECT_NEAR(crop[0][0], w, 0.01f);
    EXPECT_NEAR(crop[0][3], w - 1.0f, 0.01f);
}

TEST_F(ColourIDHitTestTest, AnObjectWithoutOwnerHidesWhatIsBehindItAndPicksNothing)
{
    Ogre::HitTestOwner::set(*addCube(m_scene, -90), &m_a);
    // Three times the size, in front: it covers the owned cube wholly.
    addCube(m_scene, -90, 120)->getParentSceneNode()->setScale(3, 3, 3);
    EXPECT_EQ(pick(LEFT_X), nullptr);
    EXPECT_TRUE(m_hit->hitTestRect(m_viewport, Rect{0, 0, 1, 1}).empty());
}

TEST_F(ColourIDHitTestTest, RenderablesOutsideTheEngineWalkAreNeverStampedAndNotDrawn)
{
    // OGRE's own scene manager gives no ids: its cube stays out of the image.
    Ogre::SceneManager* plain = m_gl.root->createSceneManager();
    Ogre::Camera* camera = makeCamera(plain);
    m_viewport->setCamera(camera);
    Ogre::Entity* cube = addCube(plain, -90);
    Ogre::HitTestOwner::set(*cube, &m_a);
    EXPECT_EQ(m_hit->hitTestPoint(m_viewport, LEFT_X, 0.5f), nullptr);
    EXPECT_EQ(Ogre::ColourIdStamp::read(*cube->getSubEntity(0)), Ogre::ColourIdStamp::NONE);
}

TEST_F(ColourIDHitTestTest, SubEntitiesShareTheirEntitysIdUnlessOneHasItsOwnOwner)
{
    // One mesh of two quads side by side, one sub-mesh each.
    Ogre::ManualObject manual("twoQuads");
    for (float x : {-140.0f, 40.0f})
    {
        manual.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        manual.position(x, -50, 0);
        manual.position(x + 100, -50, 0);
        manual.position(x + 100, 50, 0);
        manual.position(x, 50, 0);
        manual.quad(0, 1, 2, 3);
        manual.end();
    }
    manual.convertToMesh("twoQuads.mesh");
    Ogre::Entity* entity = m_scene->createEntity("twoQuads.mesh");
    m_scene->getRootSceneNode()->attachObject(entity);
    ASSERT_EQ(entity->getNumSubEntities(), 2u);
    Ogre::HitTestOwner::set(*entity, &m_a);

    EXPECT_EQ(pick(LEFT_X), &m_a);
    EXPECT_EQ(pick(RIGHT_X), &m_a);
    EXPECT_EQ(m_hit->hitTestRect(m_viewport, Rect{0, 0, 1, 1}), (std::vector<Ogre::OgreObject*>{&m_a}));

    Ogre::HitTestOwner::set(*entity->getSubEntity(1), &m_b);
    EXPECT_EQ(pick(LEFT_X), &m_a);
    EXPECT_EQ(pick(RIGHT_X), &m_b);
    EXPECT_EQ(m_hit->hitTestRect(m_viewport, Rect{0, 0, 1, 1}), (std::vector<Ogre::OgreObject*>{&m_a, &m_b}));
}

TEST_F(ColourIDHitTestTest, AlphaRejectedTexelsPickNothingWhileOpaqueOnesPick)
{
    for (const char* name : {"clear", "opaque"})
    {
        Ogre::Image image(Ogre::PF_A8R8G8B8, 4, 4);
        image.setTo(std::string(name) == "clear" ? Ogre::ColourValue(1, 0, 0, 0) : Ogre::ColourValue(1, 0, 0, 1));
        Ogre::TextureManager::getSingleton().loadImage(std::string(name) + ".png", "General", image);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setAlphaRejectSettings(Ogre::CMPF_GREATER, 128);
        pass->createTextureUnitState(std::string(name) + ".png");
        material->load();
    }
    Ogre::Entity* clear = addCube(m_scene, -90);
    clear->setMaterialName("clear");
    Ogre::HitTestOwner::set(*clear, &m_a);
    Ogre::Entity* opaque = addCube(m_scene, 90);
    opaque->setMaterialName("opaque");
    Ogre::HitTestOwner::set(*opaque, &m_b);

    EXPECT_EQ(pick(LEFT_X), nullptr);
    EXPECT_EQ(pick(RIGHT_X), &m_b);
    // The material itself is drawn unchanged afterwards.
    EXPECT_EQ(Ogre::MaterialManager::getSingleton().getByName("opaque")->getTechnique(0)->getPass(0)
                  ->getTextureUnitState(0)->getColourBlendMode().source2,
              Ogre::LBS_CURRENT);
}

TEST_F(ColourIDHitTestTest, TheCameraKeepsItsProjectionAndTheSceneItsState)
{
    Ogre::HitTestOwner::set(*addCube(m_scene, -90), &m_a);
    const Ogre::Matrix4 before = m_camera->getProjectionMatrix();
    const Ogre::Real aspect = m_camera->getAspectRatio();
    auto* visitor = m_scene->getQueuedRenderableVisitor();
    m_scene->setDisplaySceneNodes(true);
    EXPECT_EQ(pick(LEFT_X), &m_a);
    EXPECT_FALSE(m_camera->isCustomProjectionMatrixEnabled());
    EXPECT_EQ(m_camera->getProjectionMatrix(), before);
    EXPECT_EQ(m_camera->getAspectRatio(), aspect);
    EXPECT_EQ(m_camera->getViewport(), m_viewport);
    EXPECT_EQ(m_scene->getQueuedRenderableVisitor(), visitor);
    EXPECT_TRUE(m_scene->getDisplaySceneNodes());
    EXPECT_EQ(m_scene->getRenderQueue()->getRenderableListener(), nullptr);
    EXPECT_FALSE(m_hit->isRendering());

    // A custom projection (here a narrower view) survives the query.
    Ogre::Matrix4 custom = before;
    custom[0][0] *= 2.0f;
    m_camera->setCustomProjectionMatrix(true, custom);
    EXPECT_EQ(pick(0.5f - (0.5f - LEFT_X) * 2.0f + 0.02f), &m_a);
    EXPECT_TRUE(m_camera->isCustomProjectionMatrixEnabled());
    EXPECT_EQ(m_camera->getProjectionMatrix(), custom);
}

TEST_F(ColourIDHitTestTest, AFailingRenderPutsEverythingBack)
{
    struct Thrower : Ogre::RenderTargetListener
    {
        void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "lost device", "test");
        }
    } thrower;
    Ogre::HitTestOwner::set(*addCube(m_scene, -90), &m_a);
    Ogre::RenderTarget* target = Ogre::TextureManager::getSingleton()
                                     .getByName(ColourIDHitTest::POINT_TEXTURE_NAME,
                                                Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME)
                                     ->getBuffer()
                                     ->getRenderTarget();
    target->addListener(&thrower);
    auto* visitor = m_scene->getQueuedRenderableVisitor();
    EXPECT_THROW(pick(LEFT_X), Ogre::Exception);
    target->removeListener(&thrower);
    EXPECT_FALSE(m_hit->isRendering());
    EXPECT_EQ(m_scene->getQueuedRenderableVisitor(), visitor);
    EXPECT_EQ(m_scene->getRenderQueue()->getRenderableListener(), nullptr);
    EXPECT_FALSE(m_camera->isCustomProjectionMatrixEnabled());
    EXPECT_EQ(m_hit->getCurrentColourID(), Ogre::ColourIdStamp::NONE);
    // And the next query works.
    EXPECT_EQ(pick(LEFT_X), &m_a);
}
} // namespace
