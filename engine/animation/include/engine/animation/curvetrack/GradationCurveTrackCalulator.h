#pragma once
// An eased move from one pose to another at a speed: position and facing blend by
// 0.5 + 0.5·sin(π·(u - 0.5)); at the end the end pose is written and the listener told,
// every frame until the controller goes.
#include "engine/animation/curvetrack/PointInCurve.h"

namespace Ogre
{
class GradationCurveTrackCalulator : public ControllerFunction<Real>
{
public:
    GradationCurveTrackCalulator() : ControllerFunction<Real>(false) {}

    // Distance and duration follow from the poses and the speed.
    void setMove(const PointInCurve& start, const PointInCurve& end, float speed);
    void setOutput(const PointInCurveValuePtr& output) { mOutput = output; }
    void setCallBack(CurveTrackCallBack* listener) { mCallBack = listener; }
    void setController(Controller<Real>* controller) { mController = controller; }
    Controller<Real>* getController() const { return mController; }
    float getDuration() const { return mDuration; }
    Real calculate(Real frameTime) override;

    // The ease-in, ease-out factor of a share u of the move.
    static float ease(float u);

private:
    float mElapsedTime = 0.0f;
    PointInCurveValuePtr mOutput;
    PointInCurve mStart;
    PointInCurve mEnd;
    CurveTrackCallBack* mCallBack = nullptr;
    Controller<Real>* mController = nullptr;
    float mSpeed = 0.0f;
    float mDistance = 0.0f;
    float mDuration = 0.0f;
};
} // namespace Ogre
