#pragma once
#include "engine/collision/DirectedMagnitude.h"
#include "engine/display/modelview/IModelViewController.h"

#include <OgreQuaternion.h>

namespace Ogre
{
// The movement controller (kind 1) as the wrapper drives it. Velocities and accelerations
// are directed magnitudes, the record the movers work with.
class IModelViewMovementController : public IModelViewController
{
public:
    // 1 point mover, 2 sphere mover, anything else none; the old mover goes and the step
    // time restarts.
    virtual void setMoverType(int type) = 0;
    virtual int getMoverType() const = 0;
    // The wished walk: its direction in the view's own frame and its speed.
    virtual void setMoveVelocity(const DirectedMagnitude& velocity) = 0;
    virtual DirectedMagnitude getMoveVelocity() const = 0;
    virtual void setAcceleration(const DirectedMagnitude& acceleration) = 0;
    virtual const DirectedMagnitude& getAcceleration() const = 0;
    virtual void setCurrentVelocity(const DirectedMagnitude& velocity) = 0;
    virtual const DirectedMagnitude& getCurrentVelocity() const = 0;
    // Displacement per second of the last step.
    virtual Vector3 getStepVelocity() const = 0;
    // While enabled the mover clamps each component of the velocity into [lower, upper].
    virtual void setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper) = 0;
    virtual void setModeOne(bool modeOne) = 0;
    // Vertical take-off: current and jump velocity (0, speed, 0), airborne, state 1.
    virtual void startJump(float verticalSpeed, float maxAirTime, const Quaternion& takeOff) = 0;
    // The other's mover state and target with the step time at 0 and a new mover of its kind.
    virtual void copyMovement(const IModelViewMovementController& other) = 0;
    // Runs `steps` silent steps, puts everything back and answers where the view got to.
    virtual Vector3 predict(float seconds, unsigned steps) = 0;
};
} // namespace Ogre
