// Head panels under the engine's own UI-animation controller: a panel whose animation ends
// during the controller's pass, or is stopped with all others, hands itself back to its
// pool; the pool deletes it outside that pass, and a pool call or its end deletes each once.
#include "HeadFakes.h"
#include "ModelViewTestSupport.h"
#include "client/living/head/CAnimation.h"
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/HeadPanelPool.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/display/uianimation/ModelViewUIAnimationController.h"

#include <OgreCamera.h>
#include <OgreKeyFrame.h>
#include <OgreSceneNode.h>

using namespace ModelViewTest;
using Ogre::ModelViewUIAnimationController;
using Ogre::TOgreName;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

struct AnimationEndTest : ::testing::Test
{
    void SetUp() override
    {
        Ogre::AnimationTracks::registerFactories();
        view = owner.createModelView(TOgreName("hero"));
        auto* animation = new Ogre::UIAnimation(TOgreName("Short"), 1.0f);
        Ogre::Ext::NodeAnimationTrack* track = animation->createNodeTrack(0);
        track->createNodeKeyFrame(0.0f)->setTranslate(Ogre::Vector3(0, 0, 1));
        track->createNodeKeyFrame(1.0f)->setTranslate(Ogre::Vector3(0, -40, 0));
        Ogre::UIAnimationRegistry::getSingleton().addAnimation(owner.scene, animation);
        cameraNode = owner.scene->getRootSceneNode()->createChildSceneNode();
        camera = owner.scene->createCamera("eye");
        camera->setNearClipDistance(1.0f);
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0.0f, 0.0f, 10.0f);
    }
    void TearDown() override { Ogre::AnimationTracks::unregisterFactories(); }

    CAnimation* attached(ModelViewUIAnimationController& controller, CAnimation* panel)
    {
        const std::uint32_t id = controller.playUIAnimation(TOgreName("Short"), panel, TOgreName("Wordpoint"),
                                                            true, Ogre::Vector3::ZERO);
        EXPECT_NE(id, 0u);
        panel->attach(static_cast<std::int32_t>(id), &pool);
        return panel;
    }

    HeadScreen screen;
    SceneOwner owner;
    Ogre::ModelView* view = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::Camera* camera = nullptr;
    HeadPanelPool pool;
};
} // namespace

TEST_F(AnimationEndTest, PanelsEndingInTheEnginesPassGoBackToTheirPool)
{
    ModelViewUIAnimationController controller(view);
    Ogre::OverlayElement* anchor = nullptr;
    CFeetDownPanel* block = pool.createFeetDownPanel(nullptr, anchor);
    pool.createFeetDownText(nullptr, "hero", anchor, 0, 3, "Font9");
    attached(controller, block);
    attached(controller, pool.createAnimation());
    ASSERT_EQ(pool.size(), 3u);

    std::vector<CAnimation*> told;
    pool.setEndListener(&told, [&](CAnimation* p) { told.push_back(p); });
    controller._renderScreenPass(camera, 800, 600);
    controller.update(0.5f);
    controller._renderScreenPass(camera, 800, 600);
    EXPECT_TRUE(told.empty());
    controller.update(0.6f);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(told.front(), block);
    EXPECT_EQ(pool.size(), 1u); // the line stays with the pool
    EXPECT_TRUE(controller.getStates().empty());

    // Stopped with all others: the same road.
    attached(controller, pool.createAnimation());
    ASSERT_EQ(pool.size(), 2u);
    controller.stopAllUIAnimations();
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(pool.size(), 1u);
    pool.setEndListener(&told, nullptr);
}
