#pragma once
#include "engine/display/modelview/IModelViewController.h"
#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreQuaternion.h>

namespace Ogre
{
// What the wrapper asks of the movement controller (kind 1); its issue builds it.
class IModelViewMovementController : public IModelViewController
{
public:
    // 1 point mover, 2 sphere mover; the old mover goes and the step time restarts.
    virtual void setMoverType(int kind) = 0;
    virtual int getMoverType() const = 0;
    virtual void setMoveVelocity(const Velocity& velocity) = 0;
    virtual const Velocity& getMoveVelocity() const = 0;
    virtual void setAcceleration(const Velocity& acceleration) = 0;
    virtual const Velocity& getAcceleration() const = 0;
    virtual void setCurrentVelocity(const Velocity& velocity) = 0;
    virtual const Velocity& getCurrentVelocity() const = 0;
    // Displacement per second of the last step.
    virtual Vector3 getStepVelocity() const = 0;
    virtual void setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper) = 0;
    virtual void setModeOne(bool modeOne) = 0;
    // Vertical take-off: current and jump velocity (0, speed, 0), airborne, state 1.
    virtual void startJump(float verticalSpeed, float maxAirTime, const Quaternion& takeOff) = 0;
    // The other's motion state with the step time at 0 and a new mover of its kind.
    virtual void copyMovement(const IModelViewMovementController& other) = 0;
    // Runs `steps` silent steps, puts everything back and answers where the view got to.
    virtual Vector3 predict(float seconds, unsigned steps) = 0;
};
} // namespace Ogre
