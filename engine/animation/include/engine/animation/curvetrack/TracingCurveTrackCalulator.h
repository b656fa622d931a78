#pragma once
// Chases a moving target from wherever its object now is (read back from the output);
// lands on the target when a step would pass it and tells its listener.
#include "engine/animation/curvetrack/CurveTrackController.h"

namespace Ogre
{
class TracingCurveTrackCalulator : public CurveTrackController
{
public:
    void setSources(const Vector3ValuePtr& start, const Vector3ValuePtr& target, const ControllerValueRealPtr& speed)
    {
        mStart = start;
        mTarget = target;
        mSpeed = speed;
    }
    Real calculate(Real frameTime) override;

private:
    Vector3ValuePtr mTarget;
    Vector3ValuePtr mStart;
    ControllerValueRealPtr mSpeed;
    bool mStarted = false;
};
} // namespace Ogre
