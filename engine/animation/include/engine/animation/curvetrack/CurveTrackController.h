#pragma once
// Base of the curve tracks driven by the controller framework: called once a frame with
// the frame time, returns the time the track has run.
#include "engine/animation/curvetrack/PointInCurve.h"

namespace Ogre
{
class CurveTrackController : public ControllerFunction<Real>
{
public:
    CurveTrackController() : ControllerFunction<Real>(false) {}

    void setOutput(const PointInCurveValuePtr& output) { mOutput = output; }
    void setCallBack(CurveTrackCallBack* listener) { mCallBack = listener; }
    void setController(Controller<Real>* controller) { mController = controller; }
    Controller<Real>* getController() const { return mController; }
    float getElapsedTime() const { return mElapsedTime; }

protected:
    void write(std::uint8_t flags, const Vector3& position, const Vector3& direction)
    {
        if (!mOutput)
            return;
        PointInCurve point;
        point.flags = flags;
        point.position = position;
        point.direction = direction;
        mOutput->setValue(point);
    }
    void finished()
    {
        if (mCallBack)
            mCallBack->onTrackFinished(mController);
    }
    // Divided by its length when that is above 1e-8, else left as it is.
    static Vector3 normalised(const Vector3& v)
    {
        const Real length = v.length();
        return length > 1e-8f ? v / length : v;
    }

    float mElapsedTime = 0.0f;
    PointInCurveValuePtr mOutput;
    CurveTrackCallBack* mCallBack = nullptr;
    Controller<Real>* mController = nullptr;
};
} // namespace Ogre
