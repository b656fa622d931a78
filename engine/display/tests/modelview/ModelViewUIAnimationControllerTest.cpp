#include "ModelViewTestSupport.h"

#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/uianimation/ModelViewUIAnimationController.h"
#include "engine/display/uianimation/UIAnimationCallback.h"

#include <OgreCamera.h>
#include <OgreKeyFrame.h>
#include <OgreSceneNode.h>

#include <limits>
#include <vector>

using namespace ModelViewTest;
using Ogre::ModelViewUIAnimationController;
using Ogre::TOgreName;
using Ogre::Vector3;

namespace
{
const float kOffScreen = std::numeric_limits<float>::max();

// Records what the controller tells the element.
struct RecordingCallback : Ogre::UIAnimationCallback
{
    void setPosition(float px, float py) override
    {
        x = px;
        y = py;
        ++frames;
    }
    void setScale(float x, float y) override
    {
        scaleX = x;
        scaleY = y;
    }
    void setAlpha(float a) override { alpha = a; }
    void onAnimationEnd() override
    {
        ++ends;
        if (onEnd)
            onEnd();
    }
    void setDepth(float d, float p) override
    {
        depth = d;
        perspective = p;
    }
    float x = 0, y = 0, scaleX = 0, scaleY = 0, alpha = 0, depth = -1, perspective = -1;
    int frames = 0, ends = 0;
    std::function<void()> onEnd;
};

struct UIAnimationFixture : ::testing::Test
{
    void SetUp() override
    {
        // Animations make their tracks by class name.
        Ogre::AnimationTracks::registerFactories();
        view = owner.createModelView(TOgreName("hero"));
        // One second long; at 0.5 s the element is 10 px right, 20 px up, half opaque
        // and twice as wide, three times as high.
        addAnimation("Rise", 1.0f, 0.0f);
        addAnimation("Late", 1.0f, 0.5f);
        cameraNode = owner.scene->getRootSceneNode()->createChildSceneNode();
        camera = owner.scene->createCamera("eye");
        camera->setNearClipDistance(1.0f);
        camera->setFOVy(Ogre::Degree(90.0f));
        camera->setAspectRatio(1.0f);
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0.0f, 0.0f, 10.0f);
    }

    void TearDown() override { Ogre::AnimationTracks::unregisterFactories(); }

    void addAnimation(const char* name, float length, float delay)
    {
        auto* animation = new Ogre::UIAnimation(TOgreName(name), length);
        animation->setDelay(delay);
        Ogre::Ext::NodeAnimationTrack* track = animation->createNodeTrack(0);
        Ogre::TransformKeyFrame* first = track->createNodeKeyFrame(0.0f);
        first->setTranslate(Vector3(0.0f, 0.0f, 1.0f));
        Ogre::TransformKeyFrame* last = track->createNodeKeyFrame(length);
        last->setTranslate(Vector3(40.0f, -80.0f, 0.0f));
        last->setScale(Vector3(3.0f, 5.0f, 1.0f));
        Ogre::UIAnimationRegistry::getSingleton().addAnimation(owner.scene, animation);
    }

    std::uint32_t play(ModelViewUIAnimationController& controller, RecordingCallback& callback,
                       const char* name = "Rise", bool follow = true, const Vector3& direction = Vector3::ZERO)
    {
        return controller.playUIAnimation(TOgreName(name), &callback, TOgreName("NoSuchBone"), follow, direction);
    }

    // A 400 x 200 viewport.
    void screenPass(ModelViewUIAnimationController& controller) { controller._renderScreenPass(camera, 400, 200); }

    SceneOwner owner;
    Ogre::ModelView* view = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::Camera* camera = nullptr;
};
} // namespace

TEST_F(UIAnimationFixture, APlayNeedsACallbackAndAKnownAnimation)
{
    ModelViewUIAnimationController controller(view);
    EXPECT_EQ(controller.getType(), 10);
    EXPECT_EQ(controller.getTypeName(), "ModelViewUIAnimationController");
    RecordingCallback callback;
    EXPECT_EQ(controller.playUIAnimation(TOgreName("Rise"), nullptr, TOgreName(""), true, Vector3::UNIT_X), 0u);
    EXPECT_EQ(play(controller, callback, "Missing"), 0u);
    // An animation of another kind, or without its node track, is refused with a line.
    Ogre::UIAnimationRegistry::getSingleton().addAnimation(owner.scene, new Ogre::UIAnimation(TOgreName("Bare"), 1));
    EXPECT_EQ(play(controller, callback, "Bare"), 0u);
    EXPECT_EQ(loggedCount("[Bare] is no UI animation with a node track 0"), 1);

    const std::uint32_t first = play(controller, callback);
    const std::uint32_t second = play(controller, callback);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(controller.getStates().size(), 2u);
    // Another controller continues the same count.
    ModelViewUIAnimationController other(view);
    EXPECT_EQ(play(other, callback), second + 1);
}

TEST_F(UIAnimationFixture, PlaysOfOneAnimationStartTheirDelaysOneAfterAnother)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback a, b;
    const std::uint32_t first = play(controller, a, "Late");
    const std::uint32_t second = play(controller, b, "Late");
    controller.update(0.25f);
    EXPECT_TRUE(controller.getPlaying().empty());
    controller.update(0.25f);
    ASSERT_EQ(controller.getPlaying().size(), 1u);
    EXPECT_EQ(controller.getPlaying().front(), first);
    // It left the queue before this update's advance.
    EXPECT_FLOAT_EQ(controller.getTimePosition(first), 0.25f);
    controller.update(0.25f);
    EXPECT_EQ(controller.getPlaying().size(), 1u);
    controller.update(0.25f);
    EXPECT_EQ(controller.getPlaying().back(), second);
    EXPECT_FLOAT_EQ(controller.getTimePosition(first), 0.75f);
    EXPECT_FLOAT_EQ(controller.getTimePosition(second), 0.25f);

    // Without a delay the play starts at the next update.
    RecordingCallback c;
    const std::uint32_t third = play(controller, c);
    controller.update(0.125f);
    EXPECT_FLOAT_EQ(controller.getTimePosition(third), 0.125f);
}

TEST_F(UIAnimationFixture, AStopInTheQueueLetsTheNextWaitItsOwnDelay)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback a, b;
    const std::uint32_t first = play(controller, a, "Late");
    const std::uint32_t second = play(controller, b, "Late");
    controller.update(0.25f);
    controller.stopUIAnimation(first);
    EXPECT_EQ(a.ends, 0);
    EXPECT_EQ(controller.getStates().count(first), 0u);
    controller.update(0.25f);
    EXPECT_TRUE(controller.getPlaying().empty());
    controller.update(0.25f);
    ASSERT_EQ(controller.getPlaying().size(), 1u);
    EXPECT_EQ(controller.getPlaying().front(), second);
    // Unknown ids are ignored by every operation that takes one.
    controller.stopUIAnimation(first);
    controller.setTimePosition(first, 3.0f);
    controller.rewind(first);
    EXPECT_EQ(controller.getTimePosition(first), 0.0f);
    EXPECT_EQ(controller.getLength(first), 0.0f);
    EXPECT_TRUE(controller.hasEnded(first));
    EXPECT_EQ(controller.getLength(second), 1.0f);
    EXPECT_FALSE(controller.hasEnded(second));
}

TEST_F(UIAnimationFixture, AnEndedAnimationIsToldOnceAndDropped)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback ending, running;
    const std::uint32_t id = play(controller, ending);
    play(controller, running, "Late");
    controller.update(0.75f);
    EXPECT_EQ(ending.ends, 0);
    controller.update(0.5f);
    EXPECT_EQ(ending.ends, 1);
    EXPECT_EQ(controller.getStates().count(id), 0u);
    EXPECT_TRUE(controller.hasEnded(id));
    controller.update(1.0f);
    screenPass(controller);
    EXPECT_EQ(ending.frames, 0);
    // Stopping everything later tells only those still stored.
    controller.stopAllUIAnimations();
    EXPECT_EQ(ending.ends, 1);
    EXPECT_EQ(running.ends, 1);
}

TEST_F(UIAnimationFixture, AnEndCallbackMayStopOthersAndPlayAgain)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback first, second, again;
    play(controller, first);
    const std::uint32_t other = play(controller, second);
    std::uint32_t replayed = 0;
    first.onEnd = [&] {
        controller.stopUIAnimation(other);
        replayed = play(controller, again);
    };
    controller.update(1.0f);
    EXPECT_EQ(first.ends, 1);
    EXPECT_EQ(second.ends, 0);
    EXPECT_EQ(controller.getStates().size(), 1u);
    EXPECT_EQ(controller.getStates().count(replayed), 1u);
}

TEST_F(UIAnimationFixture, StopAllTellsQueuedAndRunningInIdOrder)
{
    ModelViewUIAnimationController controller(view);
    std::vector<int> order;
    RecordingCallback queued, running;
    queued.onEnd = [&] { order.push_back(1); };
    running.onEnd = [&] { order.push_back(2); };
    play(controller, queued, "Late");
    play(controller, running);
    controller.update(0.25f);
    controller.stopAllUIAnimations();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(controller.getStates().empty());
    EXPECT_TRUE(controller.getPlaying().empty());
    controller.update(1.0f);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(UIAnimationFixture, TheScreenPassPlacesTheElementOverTheView)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback callback;
    play(controller, callback);
    controller.update(0.5f);
    screenPass(controller);
    ASSERT_EQ(callback.frames, 1);
    // A missing attach point anchors 1.8 above the view: 0.18 of the half height up at
    // 10 units with a 90 degree view; the offset is half the last key, in viewport units.
    EXPECT_NEAR(callback.x, 0.5f + 20.0f / 400.0f, 1e-5f);
    EXPECT_NEAR(callback.y, 1.0f - (0.18f * 0.5f + 0.5f) - 40.0f / 200.0f, 1e-5f);
    EXPECT_NEAR(callback.depth, 10.0f, 1e-4f);
    EXPECT_NEAR(callback.perspective, 0.1f, 1e-5f);
    EXPECT_NEAR(callback.scaleX, 2.0f, 1e-5f);
    EXPECT_NEAR(callback.scaleY, 3.0f, 1e-5f);
    EXPECT_NEAR(callback.alpha, 0.5f, 1e-5f);

    // Behind the camera the element goes off screen; depth stays as it was.
    view->setPosition(Vector3(0.0f, 0.0f, 20.0f));
    RecordingCallback behind;
    ModelViewUIAnimationController second(view);
    play(second, behind);
    second.update(0.5f);
    second._renderScreenPass(camera, 400, 200);
    EXPECT_GE(behind.x, kOffScreen * 0.99f);
    EXPECT_GE(behind.y, kOffScreen * 0.99f);
    EXPECT_EQ(behind.depth, 0.0f);
    EXPECT_EQ(behind.perspective, 1.0f);
}

TEST_F(UIAnimationFixture, ADirectionTurnsTheOffsetOnTheScreen)
{
    struct Case
    {
        Vector3 direction;
        float dx, dy; // expected offset in viewport units
    } cases[] = {
        // No turn, and the default +X which the camera shows pointing right.
        {Vector3::ZERO, 20.0f / 400.0f, -40.0f / 200.0f},
        {Vector3::UNIT_X, 20.0f / 400.0f, -40.0f / 200.0f},
        // +Y points up the screen, -90 degrees: (x, y) -> (y, -x).
        {Vector3::UNIT_Y, -40.0f / 200.0f, -20.0f / 400.0f},
    };
    for (const Case& c : cases)
    {
        ModelViewUIAnimationController controller(view);
        RecordingCallback callback;
        controller.playUIAnimation(TOgreName("Rise"), &callback, TOgreName(""), true, c.direction);
        controller.update(0.5f);
        screenPass(controller);
        EXPECT_NEAR(callback.x - 0.5f, c.dx, 1e-5f) << c.direction;
        EXPECT_NEAR(callback.y - 0.41f, c.dy, 1e-5f) << c.direction;
    }
}

TEST_F(UIAnimationFixture, AFixedAnchorStaysWhereTheViewWasFirstSeen)
{
    ModelViewUIAnimationController controller(view);
    RecordingCallback fixed, following;
    play(controller, fixed, "Rise", false);
    play(controller, following, "Rise", true);
    controller.update(0.5f);
    screenPass(controller);
    const float fixedX = fixed.x;
    view->setPosition(Vector3(5.0f, 0.0f, 0.0f));
    screenPass(controller);
    EXPECT_FLOAT_EQ(fixed.x, fixedX);
    // Five units right at ten units distance with a 90 degree view: a quarter screen.
    EXPECT_NEAR(following.x - fixedX, 0.25f, 1e-5f);
    const Ogre::Vector2 anchor = controller.getAnchorScreenPosition(TOgreName("Head"), camera);
    EXPECT_NEAR(anchor.x, following.x - 20.0f / 400.0f, 1e-5f);
    EXPECT_NEAR(anchor.y, following.y + 40.0f / 200.0f, 1e-5f);
    EXPECT_EQ(controller.getAnchorScreenPosition(TOgreName("Head"), nullptr), Ogre::Vector2(kOffScreen, kOffScreen));
}

TEST_F(UIAnimationFixture, ActiveItListensToTheViewAndItsInstanceController)
{
    auto* controller = new ModelViewUIAnimationController(view);
    ASSERT_TRUE(view->registerController(controller));
    EXPECT_TRUE(controller->isActive());
    EXPECT_EQ(controller->getAttachedModelView(), view);
    EXPECT_EQ(controller->getInstanceController(), nullptr);
    // No renderer here: no target to listen to.
    EXPECT_EQ(controller->getListenedTarget(), nullptr);

    Ogre::ModelViewInstanceController instance(view);
    ASSERT_TRUE(view->registerController(&instance));
    EXPECT_EQ(controller->getInstanceController(), &instance);
    std::shared_ptr<Ogre::IModelViewInstanceController::ListenerIterator> listeners = instance.getListenerIterator();
    ASSERT_TRUE(listeners->hasMoreElements());
    EXPECT_EQ(listeners->getNext(), static_cast<Ogre::IModelViewInstanceController::Listener*>(controller));
    listeners.reset();
    ASSERT_TRUE(view->unregisterController(&instance));
    EXPECT_EQ(controller->getInstanceController(), nullptr);
    EXPECT_FALSE(instance.getListenerIterator()->hasMoreElements());

    // Deactivation ends every animation and drops the links.
    RecordingCallback callback;
    play(*controller, callback);
    ASSERT_TRUE(view->unregisterController(controller));
    EXPECT_FALSE(controller->isActive());
    EXPECT_EQ(callback.ends, 1);
    EXPECT_EQ(controller->getAttachedModelView(), nullptr);
    EXPECT_TRUE(controller->getRegisteredViews().empty());
    // Destruction tells no callback.
    play(*controller, callback);
    delete controller;
    EXPECT_EQ(callback.ends, 1);
}

TEST_F(UIAnimationFixture, AViewGoingFirstLeavesNoLinkBehind)
{
    for (bool told : {true, false})
    {
        Ogre::ModelView* other = owner.createModelView(TOgreName("other"));
        auto controller = std::make_unique<ModelViewUIAnimationController>(other);
        ASSERT_TRUE(controller->activate());
        EXPECT_EQ(controller->getAttachedModelView(), other);
        if (told)
        {
            other->notifyDestroy();
            EXPECT_EQ(controller->getAttachedModelView(), nullptr);
        }
        owner.destroyModelView(other);
        EXPECT_TRUE(controller->getRegisteredViews().empty());
        // Neither deactivation nor destruction reaches for the gone view.
        EXPECT_TRUE(controller->deactivate());
        controller.reset();
    }
}
