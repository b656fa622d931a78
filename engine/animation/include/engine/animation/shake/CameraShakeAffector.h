#pragma once
#include "engine/animation/shake/CameraShakePara.h"

#include <OgreControllerManager.h>
#include <OgreVector.h>

namespace Ogre
{
class ControllerManager;

// One wave of a shake: a controller feeds frame time through the waveform into its
// value, another copies the frame time; each read divides the wave by its decay
// 1 + k1 * T + k2 * T^2 over the time T the reads have seen.
class CameraShakeAffector
{
public:
    CameraShakeAffector() = default;
    ~CameraShakeAffector();
    CameraShakeAffector(const CameraShakeAffector&) = delete;
    CameraShakeAffector& operator=(const CameraShakeAffector&) = delete;

    // False (and a log line) without a controller manager.
    bool init(const CameraShakePara& para);
    // Decays the value and answers true; a disabled affector zeroes it and one not
    // initialised leaves it, both answering false.
    virtual bool apply(Real& value);
    virtual void setEnabled(bool enabled) { mEnabled = enabled; }
    virtual bool isEnabled() const { return mEnabled; }

    // (0, v, 0) with v the decayed wave; zero when apply refuses.
    Vector3 getOffset();
    // The wave before decay.
    Real getWaveValue() const;
    Real getElapsed() const { return mElapsed; }
    // The controllers the frame drives: the wave, then the frame time.
    Controller<Real>* getShakeController() const { return mShakeController; }
    Controller<Real>* getTimeController() const { return mTimeController; }

private:
    bool mEnabled = true;
    ControllerManager* mControllerManager = nullptr;
    Controller<Real>* mShakeController = nullptr;
    ControllerValueRealPtr mShakeValue;
    ControllerFunctionRealPtr mShakeFunction;
    Controller<Real>* mTimeController = nullptr;
    ControllerValueRealPtr mTimePassed;
    Real mLinearDecay = 0.0f;
    Real mQuadraticDecay = 0.0f;
    Real mReserved0 = 0.0f;
    Real mReserved1 = 0.0f;
    Real mElapsed = 0.0f;
};
} // namespace Ogre
