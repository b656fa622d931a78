#pragma once
// A free flight: the gathered velocity grows by the acceleration source, the step adds
// the velocity source on top. Never ends.
#include "engine/animation/curvetrack/CurveTrackController.h"

namespace Ogre
{
class GeneralCurveTrackCalulator : public CurveTrackController
{
public:
    void setSources(const Vector3ValuePtr& velocity, const Vector3ValuePtr& acceleration)
    {
        mVelocity = velocity;
        mAcceleration = acceleration;
    }
    void setStart(const Vector3& position, const Vector3& velocity)
    {
        mPosition = position;
        mGatheredVelocity = velocity;
    }
    Real calculate(Real frameTime) override;

private:
    Vector3ValuePtr mVelocity;
    Vector3ValuePtr mAcceleration;
    Vector3 mGatheredVelocity = Vector3::ZERO;
    Vector3 mPosition = Vector3::ZERO;
};
} // namespace Ogre
