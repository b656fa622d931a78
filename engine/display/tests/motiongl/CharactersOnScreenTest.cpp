// Model views drawn by OGRE's GL render system in a hidden window: a half-transparent
// character over a blue sprite, and a character riding an animated bone of another.
#include "../attach/AttachTestSupport.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/attach/BoneAnimationTracker.h"
#include "engine/display/attach/ModelViewBoneRide.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

using namespace AttachTest;
using Ogre::ColourValue;

namespace
{
// OGRE on its GL render system with a hidden 64 x 64 window and the bundled core data.
class GlEnvironment : public ::testing::Environment
{
public:
    static Ogre::RenderWindow*& window()
    {
        static Ogre::RenderWindow* shown = nullptr;
        return shown;
    }
    void SetUp() override
    {
        m_log.reset(new EngineTest::CapturedEngineLog);
        ModelViewTest::capturedLog() = m_log.get();
        m_root.reset(new Ogre::Root("", "", ""));
        m_root->loadPlugin(std::string(KORV_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        Ogre::RenderSystem* system = m_root->getRenderSystemByName("OpenGL Rendering Subsystem");
        ASSERT_NE(system, nullptr);
        m_root->setRenderSystem(system);
        m_root->initialise(false);
        Ogre::NameValuePairList options{{"hidden", "true"}};
        window() = m_root->createRenderWindow("characters-gl", 64, 64, false, &options);
        addCoreResources();
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
    void TearDown() override
    {
        m_root.reset();
        ModelViewTest::capturedLog() = nullptr;
        m_log.reset();
    }

private:
    std::unique_ptr<EngineTest::CapturedEngineLog> m_log;
    std::unique_ptr<Ogre::Root> m_root;
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GlEnvironment);

// The centre pixel of every frame drawn, read before the buffers swap.
struct CentrePixel : Ogre::RenderTargetListener
{
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override
    {
        Ogre::PixelBox box(64, 64, 1, Ogre::PF_BYTE_RGBA, pixels);
        event.source->copyContentsToMemory(box, box);
        const Ogre::uint8* centre = pixels + (32 * 64 + 32) * 4;
        colour = ColourValue(centre[0] / 255.0f, centre[1] / 255.0f, centre[2] / 255.0f);
    }
    Ogre::uint8 pixels[64 * 64 * 4];
    ColourValue colour;
};

// A lit material that shows its colour whatever the lights.
void glowingMaterial(const std::string& name, const ColourValue& colour)
{
    if (Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
        return;
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(true);
    pass->setSelfIllumination(colour);
    pass->setDiffuse(colour);
}

// A square facing +z, 20 across, on the material.
void squareMesh(const std::string& name, const std::string& material)
{
    if (Ogre::MeshManager::getSingleton().resourceExists(name, "General"))
        return;
    Ogre::ManualObject quad(name + "_builder");
    quad.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST, "General");
    for (const Vector3& corner :
         {Vector3(-10, -10, 0), Vector3(10, -10, 0), Vector3(10, 10, 0), Vector3(-10, 10, 0)})
    {
        quad.position(corner);
        quad.normal(Vector3::UNIT_Z);
    }
    quad.quad(0, 1, 2, 3);
    quad.end();
    quad.convertToMesh(name, "General");
}

struct GlCharacters : ::testing::Test
{
    void SetUp() override
    {
        owner.scene->setAmbientLight(ColourValue::Black);
        camera = owner.scene->createCamera("eye");
        camera->setNearClipDistance(0.1f);
        owner.scene->getRootSceneNode()->createChildSceneNode(Vector3(0, 0, 3))->attachObject(camera);
        GlEnvironment::window()->addViewport(camera)->setBackgroundColour(ColourValue::Red);
        GlEnvironment::window()->addListener(&pixel);
    }
    void TearDown() override
    {
        GlEnvironment::window()->removeListener(&pixel);
        GlEnvironment::window()->removeAllViewports();
    }
    void frame() { ASSERT_TRUE(Ogre::Root::getSingleton().renderOneFrame()); }

    ModelViewTest::SceneOwner owner;
    Loader loader;
    Ogre::Camera* camera = nullptr;
    CentrePixel pixel;
};
} // namespace

TEST_F(GlCharacters, AModelViewAtHalfAlphaBlendsOverTheBlueSprite)
{
    glowingMaterial("SpriteBlue", ColourValue::Blue);
    glowingMaterial("ModelWhite", ColourValue::White);
    squareMesh("sprite.mesh", "SpriteBlue");
    squareMesh("model.mesh", "ModelWhite");
    Ogre::Entity* sprite = owner.scene->createEntity("spriteB", "sprite.mesh");
    owner.scene->getRootSceneNode()->createChildSceneNode(Vector3(0, 0, -1))->attachObject(sprite);

    Ogre::Entity* model = owner.scene->createEntity("hero", "model.mesh");
    // The model loader gives every loaded entity its own material copies.
    for (unsigned i = 0; i < model->getNumSubEntities(); ++i)
        Ogre::EntityHelper::getEntityHelper(model)->getCloneMaterial(model->getSubEntity(i));
    Character hero(owner, loader, "hero", model);
    Ogre::ModelViewAppearanceController appearance(hero.view);
    ASSERT_TRUE(hero.view->registerController(&appearance));
    hero.object.complete();

    frame();
    EXPECT_NEAR(pixel.colour.r, 1.0f, 0.02f) << "opaque white";
    EXPECT_NEAR(pixel.colour.b, 1.0f, 0.02f);

    const float factors[5] = {1, 1, 0.5f, 1, 1};
    for (int i = 0; i < 5; ++i)
        appearance.setAlphaFactor(i, factors[i]);
    frame();
    frame();
    EXPECT_NEAR(pixel.colour.r, 0.5f, 0.03f);
    EXPECT_NEAR(pixel.colour.g, 0.5f, 0.03f);
    EXPECT_NEAR(pixel.colour.b, 1.0f, 0.02f);

    hero.view->unregisterController(&appearance);
}

TEST_F(GlCharacters, ARiderFollowsTheAnimatedBoneOfItsCarrier)
{
    Ogre::Entity* carrierModel = owner.scene->createEntity("carrier", Ogre::BoneAnimationTracker::MESH_NAME);
    Character carrier(owner, loader, "carrier", carrierModel);
    Character rider(owner, loader, "rider", owner.scene->createEntity("rider", Ogre::SceneManager::PT_CUBE));
    ASSERT_TRUE(rider.controller->attachToBone(carrier.view, Ogre::BoneAnimationTracker::CARRY_BONE,
                                               Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                               Vector3(0.002f, 0.002f, 0.002f)));
    carrier.object.complete();
    rider.object.complete();
    ASSERT_TRUE(rider.controller->getBoneRide().isRiding());
    // The load placed the carrier; it stands further off now.
    carrier.view->setPosition(Vector3(-2, -1, -5));

    Ogre::AnimationState* fly = carrierModel->getAnimationState("Fly");
    fly->setEnabled(true);
    fly->setLoop(false);
    Ogre::Bone* bone = carrierModel->getSkeleton()->getBone(Ogre::BoneAnimationTracker::CARRY_BONE);
    // The clip's arc from the carrier's place: forward 4, up 2 at its middle.
    const Vector3 expected[] = {{-1, 1.5f, -5}, {0, 2, -5}, {1, 1.5f, -5}, {2, 0, -5}};
    for (const Vector3& place : expected)
    {
        fly->addTime(0.5f);
        frame();
        const Vector3 boneWorld =
            carrier.view->getSceneNode()->_getFullTransform() * bone->_getDerivedPosition();
        const Vector3 riderWorld = rider.view->getSceneNode()->_getDerivedPosition();
        EXPECT_LT(boneWorld.distance(place), 1e-3f) << boneWorld;
        EXPECT_LT(riderWorld.distance(place), 1e-3f) << riderWorld << " at " << fly->getTimePosition();
    }
    carrier.controller->unload();
    EXPECT_FALSE(rider.controller->getBoneRide().isRiding());
    EXPECT_LT(rider.view->getSceneNode()->getPosition().distance(expected[3]), 1e-3f);
}

namespace
{
struct CountingMove : Ogre::BoneAnimationTracker::MoveCallback
{
    void onStart(const Vector3& position) override { start = position; }
    void onEnd(const Vector3&) override { ++ends; }
    Vector3 start = Vector3::ZERO;
    int ends = 0;
};
} // namespace

TEST_F(GlCharacters, ABoneTrackerCarriesItsObjectAlongTheClipThroughRealFrames)
{
    Ogre::SceneNode* node = owner.scene->getRootSceneNode()->createChildSceneNode(Vector3(-2, -1, -5));
    Ogre::Entity* sword = owner.scene->createEntity("sword", Ogre::SceneManager::PT_CUBE);
    auto move = std::make_shared<CountingMove>();
    Ogre::BoneAnimationTracker tracker;
    ASSERT_TRUE(tracker.track(node, sword, 2.0f, 1.0f, "Fly", move));
    EXPECT_LT(move->start.distance(Vector3(-2, 0, -5)), 1e-3f) << move->start;
    const Vector3 expected[] = {{-1, 1.5f, -5}, {0, 2, -5}, {1, 1.5f, -5}};
    for (const Vector3& place : expected)
    {
        ASSERT_TRUE(Ogre::Root::getSingleton().renderOneFrame(0.5f));
        const Vector3 carried = sword->getParentNode()->_getDerivedPosition();
        EXPECT_LT(carried.distance(place), 1e-3f) << carried;
        EXPECT_EQ(move->ends, 0);
    }
    ASSERT_TRUE(Ogre::Root::getSingleton().renderOneFrame(0.5f));
    EXPECT_EQ(move->ends, 1);
    ASSERT_TRUE(Ogre::Root::getSingleton().renderOneFrame(0.5f));
    EXPECT_EQ(move->ends, 1);
    tracker.stop();
    EXPECT_FALSE(sword->isAttached());
}
