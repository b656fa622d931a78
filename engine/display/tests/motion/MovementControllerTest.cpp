#include "../modelview/ModelViewTestSupport.h"
#include "TriangleWorld.h"

#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/motion/ModelViewMovementController.h"

using namespace ModelViewTest;
using Ogre::DirectedMagnitude;
using Ogre::ModelViewMovementController;
using Ogre::Vector3;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

struct CountingListener : Ogre::IModelView::Listener
{
    void onTurnFinished() override { ++turnFinished; }
    void onMoveStateChanged() override { ++stateChanged; }
    void onMoveStopped() override { ++stopped; }
    int turnFinished = 0;
    int stateChanged = 0;
    int stopped = 0;
};

struct MovementFixture : ::testing::Test
{
    void SetUp() override
    {
        view = owner.createModelView(Ogre::TOgreName("walker"));
        controller = std::make_unique<ModelViewMovementController>(view);
        controller->setCollisionWorld(&world);
        ASSERT_TRUE(view->registerController(controller.get()));
        view->addListener(&listener, "test");
    }
    void TearDown() override
    {
        view->removeListener(&listener);
        view->unregisterController(controller.get());
    }
    // Walks along +x at one unit a second, without gravity.
    void walk()
    {
        controller->setMoverType(ModelViewMovementController::MOVER_POINT);
        controller->setMoveDirection(Vector3::UNIT_X);
        controller->setMoveSpeed(1.0f);
    }

    SceneOwner owner;
    Ogre::IModelView* view = nullptr;
    std::unique_ptr<ModelViewMovementController> controller;
    CollisionTest::TriangleWorld world;
    CountingListener listener;
};
} // namespace

TEST_F(MovementFixture, StepsAtSixtyASecondWithTheAccumulatedTime)
{
    walk();
    controller->update(0.01f);
    EXPECT_FLOAT_EQ(view->getPosition().x, 0.0f);
    controller->update(0.01f);
    EXPECT_NEAR(view->getPosition().x, 0.02f, 1e-6f);
    EXPECT_NEAR(controller->getVelocity().x, 1.0f, 1e-4f);
    controller->update(0.01f);
    EXPECT_NEAR(view->getPosition().x, 0.02f, 1e-6f);
    controller->update(0.05f);
    EXPECT_NEAR(view->getPosition().x, 0.08f, 1e-6f);

    controller->setPaused(true);
    controller->update(0.05f);
    EXPECT_NEAR(view->getPosition().x, 0.08f, 1e-6f);
}

TEST_F(MovementFixture, UnknownMoverTypeMovesNothing)
{
    walk();
    controller->setMoverType(3);
    EXPECT_EQ(controller->getMover(), nullptr);
    EXPECT_EQ(controller->getMoverType(), 3);
    controller->update(0.5f);
    EXPECT_EQ(view->getPosition(), Vector3::ZERO);
    controller->setMoverType(ModelViewMovementController::MOVER_SPHERE);
    EXPECT_NE(controller->getMover(), nullptr);
}

TEST_F(MovementFixture, PredictLeavesTheViewInPlace)
{
    walk();
    view->setPosition(Vector3(5, 0, 0));
    const Vector3 reached = controller->predict(1.0f, 4);
    EXPECT_NEAR(reached.x, 6.0f, 1e-4f);
    EXPECT_EQ(view->getPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(controller->getVelocity(), Vector3::ZERO);
}

TEST_F(MovementFixture, GravityPutsTheViewOnTheGround)
{
    world.addFloor(0.0f);
    controller->setMoverType(ModelViewMovementController::MOVER_POINT);
    controller->setAcceleration(DirectedMagnitude(0, -1, 0, 9.80665f));
    view->setPosition(Vector3(0, 1, 0));
    for (int i = 0; i < 60; ++i)
        controller->update(1.0f / 30);
    EXPECT_NEAR(view->getPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(controller->getTarget().result.status, Ogre::MoverResult::LANDED);
}

TEST_F(MovementFixture, TargetModesDriveTheMotionState)
{
    walk();
    auto& target = controller->getTarget();
    // Vertical: a target below at exactly 0.4 does not fall.
    target.mode = ModelViewMovementController::TARGET_VERTICAL;
    controller->setMoveDirection(Vector3(0, -1, 0));
    target.verticalSpeed = 0.4f;
    controller->step(0.1f);
    EXPECT_NE(controller->getMotionState(), ModelViewMovementController::FALLING);
    target.verticalSpeed = 0.5f;
    controller->step(0.1f);
    EXPECT_EQ(controller->getMotionState(), ModelViewMovementController::FALLING);
    EXPECT_EQ(listener.stateChanged, 1);

    // Progress: finishes once the accumulated amount passes 1.
    target.mode = ModelViewMovementController::TARGET_PROGRESS;
    target.progressStep.axis = Vector3::UNIT_Y;
    target.progressStep.amount = 0.4f;
    for (int i = 0; i < 3; ++i)
        controller->step(0.1f);
    EXPECT_EQ(controller->getMotionState(), ModelViewMovementController::PROGRESS_FINISHED);
    EXPECT_EQ(listener.stateChanged, 2);

    // Stop: back to idle with one notification.
    target.mode = ModelViewMovementController::TARGET_STOP;
    controller->step(0.1f);
    controller->step(0.1f);
    EXPECT_EQ(controller->getMotionState(), ModelViewMovementController::IDLE);
    EXPECT_EQ(listener.stopped, 1);
}

TEST_F(MovementFixture, TimedTurnsFinishOnce)
{
    walk();
    Ogre::AxisAmount turn;
    turn.axis = Vector3::UNIT_Y;
    turn.amount = 1.0f;
    controller->startTurn(turn, 0.25f);
    EXPECT_TRUE(controller->isTurning());
    EXPECT_EQ(controller->getMotionState(), ModelViewMovementController::TURNING);
    controller->step(0.2f);
    EXPECT_EQ(listener.turnFinished, 0);
    controller->step(0.1f);
    EXPECT_EQ(listener.turnFinished, 1);
    EXPECT_FALSE(controller->isTurning());
    controller->step(0.1f);
    EXPECT_EQ(listener.turnFinished, 1);
    // A simulated turn tells nobody.
    controller->startTurn(turn, 0.1f);
    controller->predict(0.5f, 5);
    EXPECT_EQ(listener.turnFinished, 1);
    EXPECT_TRUE(controller->isTurning());
}

TEST_F(MovementFixture, CopyMovementTakesTheOthersMoverAndState)
{
    ModelViewMovementController other(view);
    other.setMoverType(ModelViewMovementController::MOVER_SPHERE);
    other.setMoveSpeed(3.0f);
    other.getTarget().mode = ModelViewMovementController::TARGET_STOP;
    controller->copyMovement(other);
    EXPECT_EQ(controller->getMoverType(), ModelViewMovementController::MOVER_SPHERE);
    EXPECT_NE(controller->getMover(), other.getMover());
    EXPECT_FLOAT_EQ(controller->getMoverState().moveSpeed, 3.0f);
    EXPECT_EQ(controller->getTarget().mode, ModelViewMovementController::TARGET_STOP);
}

TEST(AxisAmount, CombiningRotations)
{
    Ogre::AxisAmount a, b;
    a.axis = b.axis = Vector3::UNIT_Y;
    a.amount = 0.3f;
    b.amount = 0.4f;
    EXPECT_FLOAT_EQ(a.combined(b).amount, 0.7f);
    b.axis = Vector3::UNIT_X;
    const Ogre::AxisAmount mixed = a.combined(b);
    EXPECT_FLOAT_EQ(mixed.amount, 0.5f);
    EXPECT_FLOAT_EQ(mixed.axis.y, 0.6f);
    EXPECT_FALSE(Ogre::AxisAmount::ZERO.isNonZero());
    EXPECT_TRUE(a.isNonZero());
}

