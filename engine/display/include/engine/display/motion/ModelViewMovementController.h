#pragma once
#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/IModelViewMovementController.h"
#include "engine/display/motion/IMoverController.h"

#include <memory>

namespace Ogre
{
// A rotation as an axis and an amount; zero when the axis is too short or the amount 0.
struct AxisAmount
{
    Vector3 axis = Vector3::ZERO;
    float amount = 0.0f;

    bool isNonZero() const;
    // Equal axes add their amounts; otherwise the weighted axes are summed.
    AxisAmount combined(const AxisAmount& other) const;
    static const AxisAmount ZERO;
};

// The model-view controller of kind 1: moves its view with a mover at a fixed step of
// 1/60 s, keeps the motion's state machine and tells the view's listeners of it.
class ModelViewMovementController : public IModelViewMovementController
{
public:
    enum MoverType
    {
        MOVER_NONE = 0,
        MOVER_POINT = 1,
        MOVER_SPHERE = 2,
    };
    enum MotionState
    {
        IDLE = 0,
        TURNING = 1,
        RISING = 2,
        PROGRESSING = 3,
        PROGRESS_FINISHED = 4,
        FALLING = 5,
    };
    enum TargetMode
    {
        TARGET_NONE = 0,
        TARGET_STOP = 1,
        TARGET_VERTICAL = 2,
        TARGET_PROGRESS = 3,
    };
    // Where the mover goes: the mover's result and the mode the controller steps by.
    struct Target
    {
        MoverResult result;
        std::int32_t mode = TARGET_NONE;
        float verticalSpeed = 0.0f;
        AxisAmount progressStep;
        float fixedVelocity = 0.0f; // 0: the controller computes the velocity
    };
    // What a jump starts with; kept for the motion that reads it.
    struct Jump
    {
        DirectedMagnitude velocity;
        Quaternion takeOff = Quaternion::IDENTITY;
        float maxAirTime = 0.0f;
        bool airborne = false;
    };
    static constexpr float STEP = 0.016666666f;

    explicit ModelViewMovementController(IModelView* modelView);
    ~ModelViewMovementController() override;

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_MOVEMENT; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }

    void setMoverType(int type) override;
    int getMoverType() const override { return mMoverType; }
    void setMoveVelocity(const DirectedMagnitude& velocity) override;
    DirectedMagnitude getMoveVelocity() const override;
    void setAcceleration(const DirectedMagnitude& acceleration) override { mMoverState.acceleration = acceleration; }
    const DirectedMagnitude& getAcceleration() const override { return mMoverState.acceleration; }
    void setCurrentVelocity(const DirectedMagnitude& velocity) override { mMoverState.velocity = velocity; }
    const DirectedMagnitude& getCurrentVelocity() const override { return mMoverState.velocity; }
    Vector3 getStepVelocity() const override { return mVelocity; }
    void setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper) override;
    void setModeOne(bool modeOne) override { mModeOne = modeOne; }
    bool isModeOne() const { return mModeOne; }
    void startJump(float verticalSpeed, float maxAirTime, const Quaternion& takeOff) override;
    const Jump& getJump() const { return mJump; }
    void copyMovement(const IModelViewMovementController& other) override;
    // Where the view will be after the seconds, simulated in the given steps; the view stays.
    Vector3 predict(float seconds, unsigned steps) override;

    IMoverController* getMover() const { return mMover.get(); }
    void startTurn(const AxisAmount& rotation, float seconds);
    bool isTurning() const { return mMotion.turning != 0; }
    // One step of the motion by the given seconds.
    void step(float seconds);

    const Vector3& getVelocity() const { return mVelocity; }
    bool setMotionState1();
    bool setMotionState2();
    int getMotionState() const { return mMotion.motionState; }
    void passGroundNormal(const Vector3& normal);
    // The velocity limits: switch, lower and upper bounds.
    void setMoverVectors(std::uint8_t limitsEnabled, const Vector3& lower, const Vector3& upper);

    MoverState& getMoverState() { return mMoverState; }
    const MoverState& getMoverState() const { return mMoverState; }
    Target& getTarget() { return mTarget; }
    void setMoveDirection(const Vector3& direction) { mMoverState.moveDirection = direction; }
    void setMoveSpeed(float speed) { mMoverState.moveSpeed = speed; }
    void setFollowGround(bool follow) { mFollowGround = follow; }
    void setPaused(bool paused) { mPaused = paused; }
    bool isPaused() const { return mPaused; }
    // The turn rotations that decide where the mover's orientation comes from.
    void setTurnRotations(const AxisAmount& a, const AxisAmount& c);
    const AxisAmount& getTurnRotationA() const { return mMotion.turnA; }
    void setCollisionWorld(ICollisionWorld* world) { mMoverState.collisionWorld = world; }

private:
    // The fields predict restores.
    struct Motion
    {
        int motionState = IDLE;
        int turning = 0;
        AxisAmount turnRotation;
        float turnTimeLeft = 3.4028235e38f;
        AxisAmount progress;
        AxisAmount turnA, turnB, turnC;
    };
    void endTurn();
    void tell(void (IModelView::Listener::*notification)());
    void followGround();

    IModelView* mModelView;
    bool mActive = false;
    int mMoverType = MOVER_NONE;
    std::unique_ptr<IMoverController> mMover;
    MoverState mMoverState;
    Target mTarget;
    Motion mMotion;
    bool mFollowGround = false;
    Vector3 mVelocity = Vector3::ZERO;
    float mStepAccumulator = 0.0f;
    bool mPaused = false;
    bool mSimulating = false;
    bool mModeOne = false;
    Jump mJump;
};
} // namespace Ogre
