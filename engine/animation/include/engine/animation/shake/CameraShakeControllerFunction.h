#pragma once
#include "engine/animation/shake/CameraShakePara.h"

#include <OgreController.h>

namespace Ogre
{
// The shake's waveform over accumulated frame time: (w + 1) / 2 * amplitude + base,
// with w in [-1, 1] at the wrapped cycle position.
class CameraShakeControllerFunction : public ControllerFunction<Real>
{
public:
    explicit CameraShakeControllerFunction(const CameraShakePara& para);

    Real calculate(Real source) override;
    // The wave w at a cycle position in [0, 1).
    static Real wave(std::int32_t waveType, Real position, Real dutyCycle);

private:
    std::int32_t mWaveType;
    Real mBase;
    Real mFrequency;
    Real mPhase;
    Real mAmplitude;
    Real mDutyCycle = 0.5f;
    Real mElapsed;
};
} // namespace Ogre
