#include "TrackTestSupport.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"

#include <OgreIteratorWrapper.h> // OgreKeyFrame.h uses it without including it
#include <OgreKeyFrame.h>
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/track/ModelViewAnimationTrackController.h"
#include "engine/display/track/ModelViewMoveCallback.h"
#include "engine/effect/GeneralEffect.h"
#include "engine/effect/IEffectManager.h"

#include <OgreSceneNode.h>

#include <cmath>

using namespace TrackTest;
using Ogre::EffectPointCharacterMoveCallback;
using Ogre::ModelViewAnimationTrackController;

namespace
{

// An effect that shows nothing; the manager counts what it hands out and gets back.
struct FakeEffect : Ogre::GeneralEffect
{
    FakeEffect(const Ogre::String& name, int& released) : GeneralEffect(name), released(released) {}
    const Ogre::String& getMovableType() const override
    {
        static const Ogre::String type("FakeEffect");
        return type;
    }
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return box; }
    Ogre::Real getBoundingRadius() const override { return 0.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    void setModelView(Ogre::ModelView*) override {}
    void start() override { ++started; }
    void stop() override {}
    void release(bool) override
    {
        ++released;
        delete this;
    }
    Ogre::AxisAlignedBox box;
    int started = 0;
    int& released;
};

struct FakeEffects : Ogre::IEffectManager
{
    Ogre::GeneralEffect* createEffect(const Ogre::String& name, const Ogre::String& type, int, int priority) override
    {
        lastType = type;
        lastName = name;
        lastPriority = priority;
        if (!makeEffects)
            return nullptr;
        ++created;
        return new FakeEffect("arrow" + std::to_string(created), released);
    }
    Ogre::GeneralEffect* createGeneralEffect(Ogre::IEffectDefine*) override { return nullptr; }
    bool makeEffects = true;
    int created = 0;
    int released = 0;
    int lastPriority = 0;
    Ogre::String lastType;
    Ogre::String lastName;
};

struct ClientCallback : Ogre::IModelViewAnimationTrackController::MoveCallback
{
    void onMoveBegin(Ogre::IModelViewWrapper* wrapper) override { events += "begin "; who = wrapper; }
    void onMoveEnd(Ogre::IModelViewWrapper* wrapper) override { events += "end "; who = wrapper; }
    std::string events;
    Ogre::IModelViewWrapper* who = nullptr;
};

struct TrackFixture : ::testing::Test
{
    TrackFixture()
    {
        view = views.createModelView(Ogre::TOgreName("walker"));
        wrapper.reset(new ModelViewTest::PlainWrapper(view));
        controller.reset(new ModelViewAnimationTrackController(view));
        controller->setCollisionWorld(&world);
        EXPECT_TRUE(view->registerController(controller.get()));
    }
    ~TrackFixture() override
    {
        controller->stopMove();
        view->unregisterController(controller.get());
        if (movement)
            view->unregisterController(movement.get());
        if (instance)
            view->unregisterController(instance.get());
        controller.reset();
        wrapper.reset();
    }
    void addMovement(bool active)
    {
        movement.reset(new Ogre::ModelViewMovementController(view));
        movement->setCollisionWorld(&world);
        ASSERT_TRUE(view->registerController(movement.get()));
        if (!active)
            view->deactivateController(Ogre::MVC_MOVEMENT);
    }
    float y() const { return view->_getDerivedPosition().y; }
    const EffectPointCharacterMoveCallback* arrows() const
    {
        return dynamic_cast<const EffectPointCharacterMoveCallback*>(
            controller->getMovePlayer()->getMoveCallback().get());
    }

    ModelViewTest::SceneOwner views;
    Ogre::ModelView* view = nullptr;
    std::unique_ptr<ModelViewTest::PlainWrapper> wrapper;
    std::unique_ptr<ModelViewAnimationTrackController> controller;
    std::unique_ptr<Ogre::ModelViewMovementController> movement;
    std::unique_ptr<Ogre::ModelViewInstanceController> instance;
    CollisionTest::TriangleWorld world;
    ClientCallback client;
};

TEST_F(TrackFixture, HeightEasesAtHalfAUnitASecondAndStopsOnTheTarget)
{
    controller->setTargetHeight(1.0f);
    for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f})
    {
        controller->update(0.5f);
        EXPECT_FLOAT_EQ(y(), expected);
    }
    EXPECT_EQ(controller->getTargetHeight(), ModelViewAnimationTrackController::kNoHeight);
    controller->setTargetHeight(0.8f);
    controller->update(1.0f);
    EXPECT_FLOAT_EQ(y(), 0.8f);
}

TEST_F(TrackFixture, GroundSnapsReachOnlyNearGroundUnlessTheModeSnapsAlways)
{
    instance.reset(new Ogre::ModelViewInstanceController(view));
    ASSERT_TRUE(view->registerController(instance.get()));
    struct Case
    {
        float floor; // below the probe's start, 2 above the model
        int mode;
        float expected;
    };
    const Case cases[] = {{1.9f, 2, 0.1f}, {2.5f, 2, 0.0f}, {2.5f, 0, -0.5f}, {2.5f, 3, -0.5f}};
    for (const Case& c : cases)
    {
        world.clear();
        world.addFloor(2.0f - c.floor);
        wrapper->setMoveMode(c.mode, 0.0f);
        view->setPosition(Vector3::ZERO);
        controller->snapToGround(Vector3::ZERO, true, false, false);
        EXPECT_NEAR(y(), c.expected, 1e-4f) << "floor " << c.floor << " mode " << c.mode;
    }
    // No ground: the height stays and the ground counts as level.
    world.clear();
    instance->setGroundNormal(Vector3(1, 1, 0).normalisedCopy());
    view->setPosition(Vector3(0, 3, 0));
    controller->snapToGround(view->_getDerivedPosition(), true, false, false);
    EXPECT_FLOAT_EQ(y(), 3.0f);
    expectNear(Vector3::UNIT_Y, instance->getGroundNormal());
}

TEST_F(TrackFixture, ObstaclesAheadAreStepsTooHighDropsTooDeepOrNoGround)
{
    struct Case
    {
        float ground; // height of the ground one step ahead
        bool blocked;
    };
    const Case cases[] = {{1.7f, false}, {-3.5f, false}, {1.8f, true}, {-3.7f, true}};
    for (const Case& c : cases)
    {
        world.clear();
        world.addFloor(0.0f, 0.5f);                 // under the model
        world.addFloor(c.ground, 0.4f, 1.0f, 0.0f); // the step ahead
        EXPECT_EQ(controller->isBlockedAhead(Vector3(1, 0, 0), Vector3::ZERO), c.blocked) << c.ground;
    }
    world.clear();
    EXPECT_TRUE(controller->isBlockedAhead(Vector3(1, 0, 0), Vector3::ZERO));
    // A ceiling over the head blocks even over good ground.
    world.addFloor(0.0f, 5.0f);
    EXPECT_FALSE(controller->isBlockedAhead(Vector3(1, 0, 0), Vector3::ZERO));
    world.addTriangles({Vector3(-1, 2, -1), Vector3(1, 2, -1), Vector3(0, 2, 1)});
    world.addTriangles({Vector3(-1, 2, -1), Vector3(0, 2, 1), Vector3(1, 2, -1)});
    EXPECT_TRUE(controller->isBlockedAhead(Vector3(1, 0, 0), Vector3::ZERO));
}

TEST_F(TrackFixture, JumpsPeakFiveAboveTheHigherEndAndTimedMovesTurnTimeIntoSpeed)
{
    EXPECT_TRUE(controller->jumpTo(Vector3(4, 2, 0), 1.0f, 0, &client));
    // Every key lies on the arc whose apex is 7 high: y = 7 - x^2 / K, K = (d/2)^2 / 7,
    // x running from -sqrt(7 K).
    auto* track = static_cast<Ogre::Ext::NodeAnimationTrack*>(controller->getMovePlayer()->getAnimation()->getTrack(0));
    const float k = 5.0f / 7.0f;
    const float x0 = -std::sqrt(7.0f * k);
    ASSERT_GT(track->getNumKeyFrames(), 3);
    for (std::uint16_t i = 0; i + 1 < track->getNumKeyFrames(); ++i)
    {
        const Vector3 key = track->getNodeKeyFrame(i)->getTranslate();
        const float x = x0 + key.x;
        EXPECT_NEAR(key.y, 7.0f - x * x / k, 1e-3f) << "key " << i;
    }
    for (int frame = 0; frame < 100 && controller->getMovePlayer()->isRunning(); ++frame)
        controller->update(0.1f);
    expectNear(Vector3(4, 2, 0), view->_getDerivedPosition(), 1e-3f);

    view->setPosition(Vector3::ZERO);
    EXPECT_TRUE(controller->moveToInTime(Vector3(4, 0, 0), 2.0f, 0, nullptr));
    EXPECT_FLOAT_EQ(controller->getMoveSpeed(), 2.0f);
    EXPECT_TRUE(controller->moveAlongPathInTime({Vector3::ZERO, Vector3(3, 0, 0), Vector3(3, 0, 3)}, 3.0f, 0,
                                                nullptr));
    EXPECT_FLOAT_EQ(controller->getMoveSpeed(), 2.0f);
    // No time: the move ends at the next update.
    EXPECT_TRUE(controller->moveToInTime(Vector3(4, 0, 0), 0.0f, 0, nullptr));
    controller->update(0.0f);
    EXPECT_TRUE(controller->getMovePlayer()->isRunning());
    controller->update(0.016f);
    EXPECT_FALSE(controller->getMovePlayer()->isRunning());
    expectNear(Vector3(4, 0, 0), view->_getDerivedPosition());
}

TEST_F(TrackFixture, MovesNeedATargetAndFlyEquipsAreNotLaunched)
{
    EXPECT_FALSE(controller->moveAlongPath(nullptr, {}, 1.0f, 0));
    controller->onSceneNodeChanged(nullptr, true);
    EXPECT_FALSE(controller->hasTrackTarget());
    EXPECT_FALSE(controller->moveTo(Vector3(1, 0, 0), 1.0f, 0, nullptr));
    controller->onSceneNodeChanged(view->getSceneNode(), false);
    EXPECT_TRUE(controller->moveTo(Vector3(1, 0, 0), 1.0f, 0, nullptr));

    EXPECT_EQ(controller->launchFlyEquip("sword", 1.0f, 1.0f, "fly", nullptr, {}), 0u);
    EXPECT_EQ(controller->getLastFlyEquipId(), 0u);
    EXPECT_FALSE(controller->cancelFlyEquipById(1));
    EXPECT_EQ(ModelViewTest::loggedCount("launchFlyEquip(sword)"), 1);
}

TEST_F(TrackFixture, TheMovementControllerIsHandedBackOnlyWhenItWasActive)
{
    for (bool active : {true, false})
    {
        addMovement(active);
        view->setPosition(Vector3::ZERO);
        client.events.clear();
        ASSERT_TRUE(controller->moveTo(Vector3(2, 0, 0), 5.0f, 0, &client));
        EXPECT_FALSE(movement->isActive());
        EXPECT_EQ(client.events, "begin ");
        EXPECT_EQ(client.who, wrapper.get());
        for (int frame = 0; frame < 10 && controller->getMovePlayer()->isRunning(); ++frame)
            controller->update(0.1f);
        EXPECT_EQ(movement->isActive(), active);
        EXPECT_EQ(client.events, "begin end ");
        view->unregisterController(movement.get());
        movement.reset();
    }
}

TEST_F(TrackFixture, AnObstacleAheadStopsAGuardedMove)
{
    // Ground only under the start: the step ahead finds none.
    world.addFloor(0.0f, 0.3f);
    ASSERT_TRUE(controller->moveTo(Vector3(10, 0, 0), 5.0f, 0x80, &client));
    controller->update(0.1f);
    EXPECT_FALSE(controller->getMovePlayer()->isRunning());
    EXPECT_EQ(client.events, "begin end ");
    EXPECT_LT(view->_getDerivedPosition().x, 1.0f);
}

struct ArrowFixture : TrackFixture
{
    FakeEffects effects;
};

TEST_F(ArrowFixture, ArrowsLieEveryTwoUnitsAheadAndGoOnceTheWalkerPasses)
{
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(10, 0, 0)}, 1.0f, 0x04));
    ASSERT_NE(arrows(), nullptr);
    controller->update(0.1f);
    std::vector<std::uint32_t> slots;
    for (const auto& entry : arrows()->getArrows())
    {
        slots.push_back(entry.first);
        expectNear(Vector3(2.0f * entry.first, 0, 0), entry.second->getNode()->getPosition());
    }
    EXPECT_EQ(slots, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(effects.created, 5);
    EXPECT_EQ(effects.lastType, "GeneralEffect");
    EXPECT_EQ(effects.lastName, "寻路箭头_01");
    EXPECT_EQ(effects.lastPriority, 70);

    controller->getMovePlayer()->setSpeed(1.0f);
    for (int frame = 0; frame < 38; ++frame) // to 3.9
        controller->update(0.1f);
    EXPECT_EQ(arrows()->getArrows().begin()->first, 1u);
    controller->update(0.2f); // to 4.1
    EXPECT_EQ(arrows()->getArrows().begin()->first, 2u);
    EXPECT_EQ(arrows()->getArrows().size(), 3u);
    EXPECT_EQ(effects.created, 5);
    EXPECT_EQ(effects.released, 2);

    for (int frame = 0; frame < 100 && controller->getMovePlayer()->isRunning(); ++frame)
        controller->update(0.2f);
    EXPECT_EQ(effects.released, 5);
    EXPECT_EQ(client.events, "begin end ");
}

TEST_F(ArrowFixture, LaterArrowsTakeTheFurthestArrowsHeightUntilAKeyIsPassed)
{
    // A 300-unit slope rising 84: the first 128 arrows keep the sample's height.
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(288, 84, 0)}, 5.0f, 0x04));
    controller->update(0.1f);
    ASSERT_EQ(arrows()->getArrows().size(), 128u);
    for (const auto& entry : arrows()->getArrows())
        EXPECT_NEAR(entry.second->getNode()->getPosition().y, 2.0f * entry.first * 0.28f, 1e-3f);
    controller->update(0.2f);
    EXPECT_FALSE(arrows()->getArrows().count(128));
    controller->update(0.2f); // distance 2.5: slot 1, no key passed
    const auto& laid = arrows()->getArrows();
    ASSERT_TRUE(laid.count(128));
    EXPECT_NEAR(laid.at(128)->getNode()->getPosition().y, 254.0f * 0.28f, 1e-3f);
    EXPECT_NEAR(laid.at(128)->getNode()->getPosition().x, 256.0f * 0.96f, 1e-3f);
}

TEST_F(ArrowFixture, ArrowsHugTheGroundBelowThem)
{
    world.addFloor(-1.0f);
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(10, 0, 0)}, 1.0f, 0x04));
    controller->update(0.1f);
    ASSERT_FALSE(arrows()->getArrows().empty());
    for (const auto& entry : arrows()->getArrows())
        EXPECT_NEAR(entry.second->getNode()->getPosition().y, -1.0f, 1e-4f);
}

TEST_F(ArrowFixture, WithoutEffectsNoArrowIsLaidAndOneLineSaysWhy)
{
    effects.makeEffects = false;
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(10, 0, 0)}, 1.0f, 0x04));
    for (int frame = 0; frame < 30; ++frame)
        controller->update(0.2f);
    EXPECT_TRUE(arrows()->getArrows().empty());
    EXPECT_EQ(ModelViewTest::loggedCount("the path arrows are not shown"), 1);
}

TEST_F(ArrowFixture, AReplacedPathTakesItsArrowsAway)
{
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(10, 0, 0)}, 1.0f, 0x04));
    controller->update(0.1f);
    EXPECT_EQ(effects.created, 5);
    ASSERT_TRUE(controller->moveAlongPath(&client, {Vector3::ZERO, Vector3(0, 0, 3)}, 1.0f, 0));
    EXPECT_EQ(effects.released, 5);
    EXPECT_EQ(client.events, "begin end begin ");
}
} // namespace
