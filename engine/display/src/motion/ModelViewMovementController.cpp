#include "engine/display/motion/ModelViewMovementController.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/motion/PointMoverController.h"
#include "engine/display/motion/SphereMoverController.h"

#include <OgreRay.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
const float kSmallAxis = 1e-6f;
const float kGroundRayLift = 2.0f;
const float kGroundRayLength = 6.0f;
} // namespace

const AxisAmount AxisAmount::ZERO;

bool AxisAmount::isNonZero() const
{
    return axis.squaredLength() > kSmallAxis && amount != 0.0f;
}

AxisAmount AxisAmount::combined(const AxisAmount& other) const
{
    AxisAmount sum;
    if (axis == other.axis)
    {
        sum.axis = axis;
        sum.amount = amount + other.amount;
        return sum;
    }
    const Vector3 weighted = axis * amount + other.axis * other.amount;
    sum.amount = weighted.length();
    sum.axis = sum.amount > 1e-8f ? weighted / sum.amount : Vector3::ZERO;
    return sum;
}

ModelViewMovementController::ModelViewMovementController(IModelView* modelView) : mModelView(modelView)
{
    mMoverState.collisionWorld = mainCollisionWorld();
}

ModelViewMovementController::~ModelViewMovementController() = default;

TOgreName ModelViewMovementController::getTypeName() const
{
    static const TOgreName name("ModelViewMovementController");
    return name;
}

bool ModelViewMovementController::activate()
{
    mActive = true;
    return true;
}

bool ModelViewMovementController::deactivate()
{
    mActive = false;
    return true;
}

void ModelViewMovementController::update(float seconds)
{
    if (mPaused)
        return;
    mStepAccumulator += seconds;
    if (mStepAccumulator >= STEP)
    {
        step(mStepAccumulator);
        mStepAccumulator = 0.0f;
    }
}

void ModelViewMovementController::setMoverType(int type)
{
    mStepAccumulator = 0.0f;
    mMoverType = type;
    mMover.reset();
    if (type == MOVER_POINT)
        mMover.reset(new PointMoverController);
    else if (type == MOVER_SPHERE)
        mMover.reset(new SphereMoverController);
}

void ModelViewMovementController::copyMovement(const IModelViewMovementController& source)
{
    const auto* other = dynamic_cast<const ModelViewMovementController*>(&source);
    if (!other)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] ModelViewMovementController::copyMovement: " +
                                        source.getTypeName().toString() + " keeps no mover state to copy");
        return;
    }
    mStepAccumulator = 0.0f;
    mMoverType = MOVER_NONE;
    mMover.reset();
    mMoverState = other->mMoverState;
    mTarget = other->mTarget;
    setMoverType(other->mMoverType);
}

void ModelViewMovementController::setMoveVelocity(const DirectedMagnitude& velocity)
{
    mMoverState.moveDirection = velocity.direction();
    mMoverState.moveSpeed = velocity.w;
}

DirectedMagnitude ModelViewMovementController::getMoveVelocity() const
{
    const Vector3& d = mMoverState.moveDirection;
    return DirectedMagnitude(d.x, d.y, d.z, mMoverState.moveSpeed);
}

void ModelViewMovementController::setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper)
{
    setMoverVectors(enabled ? 1 : 0, lower, upper);
}

void ModelViewMovementController::startJump(float verticalSpeed, float maxAirTime, const Quaternion& takeOff)
{
    mJump.velocity = DirectedMagnitude::fromVector(Vector3(0, verticalSpeed, 0));
    mMoverState.velocity = mJump.velocity;
    mJump.takeOff = takeOff;
    mJump.maxAirTime = maxAirTime;
    mJump.airborne = true;
    mMotion.motionState = TURNING;
}

void ModelViewMovementController::startTurn(const AxisAmount& rotation, float seconds)
{
    mMotion.turnB = rotation;
    mMotion.turnRotation = rotation;
    mMotion.motionState = TURNING;
    mMotion.turnTimeLeft = seconds;
    mMotion.turning = 1;
    mMoverState.orientation = mModelView->getOrientation();
}

void ModelViewMovementController::setTurnRotations(const AxisAmount& a, const AxisAmount& c)
{
    mMotion.turnA = a;
    mMotion.turnC = c;
}

Vector3 ModelViewMovementController::predict(float seconds, unsigned steps)
{
    mSimulating = true;
    const MoverState state = mMoverState;
    const Target target = mTarget;
    const Motion motion = mMotion;
    const Vector3 velocity = mVelocity;
    const Vector3 kept = mModelView->getPosition();
    for (unsigned i = 0; i < steps; ++i)
        step(seconds / static_cast<float>(steps));
    const Vector3 reached = mModelView->getPosition();
    mMoverState = state;
    mTarget = target;
    mMotion = motion;
    mVelocity = velocity;
    mModelView->setPosition(kept);
    mSimulating = false;
    return reached;
}

void ModelViewMovementController::tell(void (IModelView::Listener::*notification)())
{
    if (mSimulating)
        return;
    mModelView->forEachListener([notification](IModelView::Listener* l) { (l->*notification)(); });
}

void ModelViewMovementController::step(float seconds)
{
    if (seconds == 0.0f)
        return;
    mMoverState.position = mModelView->getPosition();
    const bool keepOrientation =
        (mMotion.turning && mMotion.turnC.isNonZero()) ||
        ((mMotion.motionState == TURNING || mMotion.motionState == RISING || mMotion.motionState == FALLING) &&
         mMotion.turnA.isNonZero());
    if (!keepOrientation)
        mMoverState.orientation = mModelView->getOrientation();
    if (mMotion.turning && (mMotion.motionState == PROGRESSING || mMotion.motionState == PROGRESS_FINISHED))
        mMotion.turnC = AxisAmount::ZERO;
    if (!mMover || !mMover->move(seconds, mMoverState, mTarget.result))
        return;
    if (mFollowGround && !mMotion.turning)
        followGround();

    const Vector3 displacement = mTarget.result.position - mModelView->getPosition();
    if (mTarget.fixedVelocity == 0.0f)
        mVelocity = displacement / seconds;
    mModelView->translate(displacement, Node::TS_WORLD);

    if (mMotion.turning == 1)
    {
        mMotion.turnTimeLeft -= seconds;
        if (mMotion.turnTimeLeft <= 0.0f && !mMotion.turnA.isNonZero())
            endTurn();
    }

    switch (mTarget.mode)
    {
    case TARGET_STOP:
        if (mMotion.motionState != IDLE)
        {
            mMotion.motionState = IDLE;
            tell(&IModelView::Listener::onMoveStopped);
            endTurn();
        }
        break;
    case TARGET_PROGRESS:
        if (mMotion.motionState != PROGRESSING && mMotion.motionState != PROGRESS_FINISHED)
            mMotion.motionState = PROGRESSING;
        if (mMotion.motionState == PROGRESSING)
        {
            mMotion.progress = mMotion.progress.combined(mTarget.progressStep);
            if (mMotion.progress.amount > 1.0f)
            {
                mMotion.progress = AxisAmount::ZERO;
                mMotion.motionState = PROGRESS_FINISHED;
                tell(&IModelView::Listener::onMoveStateChanged);
            }
        }
        break;
    case TARGET_VERTICAL:
        if (mTarget.result.position.y - mMoverState.position.y >= 0.0f)
            mMotion.motionState = RISING;
        else if (mTarget.verticalSpeed > 0.4f)
        {
            mMotion.motionState = FALLING;
            tell(&IModelView::Listener::onMoveStateChanged);
        }
        break;
    default:
        break;
    }

    if (mMotion.turnA.isNonZero() || mMotion.turnC.isNonZero())
        passGroundNormal(mTarget.result.normal == Vector3::ZERO ? Vector3::UNIT_Y : mTarget.result.normal);
}

void ModelViewMovementController::followGround()
{
    ICollisionWorld* world = mMoverState.collisionWorld;
    float height = MoverResult::NO_GROUND;
    CollisionRayHit hit;
    const Vector3 origin = mModelView->getPosition() + Vector3(0, kGroundRayLift, 0);
    if (world && world->rayHit(Ray(origin, Vector3::NEGATIVE_UNIT_Y), kGroundRayLength, hit,
                               IMoverController::GROUND_MASK))
        height = origin.y - hit.distance;
    if (height == MoverResult::NO_GROUND)
        return;
    mTarget.result.position.y = std::max(height - 1.4f, height);
}

void ModelViewMovementController::endTurn()
{
    if (!mMotion.turning)
        return;
    if (!mMotion.turnA.isNonZero())
        mMotion.turnB = AxisAmount::ZERO;
    tell(&IModelView::Listener::onTurnFinished);
    mMotion.turning = 0;
    mVelocity = Vector3::ZERO;
}

bool ModelViewMovementController::setMotionState1()
{
    if (mMotion.motionState == TURNING)
        return false;
    mMotion.motionState = TURNING;
    return true;
}

bool ModelViewMovementController::setMotionState2()
{
    if (mMotion.motionState == RISING)
        return false;
    mMotion.motionState = RISING;
    return true;
}

void ModelViewMovementController::passGroundNormal(const Vector3& normal)
{
    if (mSimulating)
        return;
    if (auto* instance = dynamic_cast<IModelViewInstanceController*>(mModelView->getController(MVC_INSTANCE)))
        instance->setGroundNormal(normal);
}

void ModelViewMovementController::setMoverVectors(std::uint8_t limitsEnabled, const Vector3& lower,
                                                  const Vector3& upper)
{
    mMoverState.limitsEnabled = limitsEnabled != 0;
    mMoverState.lowerLimit = lower;
    mMoverState.upperLimit = upper;
}
} // namespace Ogre
