#include "engine/animation/shake/CameraShakeControllerFunction.h"

#include <OgreMath.h>

#include <cmath>

namespace Ogre
{
CameraShakeControllerFunction::CameraShakeControllerFunction(const CameraShakePara& para)
    : ControllerFunction<Real>(true),
      mWaveType(para.waveType),
      mBase(para.base),
      mFrequency(para.frequency),
      mPhase(para.phase),
      mAmplitude(para.amplitude),
      mElapsed(para.phase)
{
}

Real CameraShakeControllerFunction::calculate(Real source)
{
    mElapsed += source * mFrequency;
    // A huge or broken frequency would keep the wrap loops below going for ever.
    if (!std::isfinite(mElapsed))
        mElapsed = 0.0f;
    else if (mElapsed >= 1.0f || mElapsed < 0.0f)
        mElapsed -= std::floor(mElapsed);
    if (mElapsed >= 1.0f)
        mElapsed = 0.0f;
    return (wave(mWaveType, mElapsed, mDutyCycle) + 1.0f) * 0.5f * mAmplitude + mBase;
}

Real CameraShakeControllerFunction::wave(std::int32_t waveType, Real t, Real dutyCycle)
{
    switch (waveType)
    {
    case CameraShakePara::WAVE_SINE:
        return std::sin(Math::TWO_PI * t);
    case CameraShakePara::WAVE_TRIANGLE:
        if (t < 0.25f)
            return 4.0f * t;
        if (t < 0.75f)
            return 1.0f - 4.0f * (t - 0.25f);
        return 4.0f * (t - 0.75f) - 1.0f;
    case CameraShakePara::WAVE_SQUARE:
        return t <= 0.5f ? 1.0f : -1.0f;
    case CameraShakePara::WAVE_SAWTOOTH:
        return 2.0f * t - 1.0f;
    case CameraShakePara::WAVE_INVERSE_SAWTOOTH:
        return -(2.0f * t - 1.0f);
    case CameraShakePara::WAVE_PULSE_WIDTH:
        return dutyCycle >= t ? 1.0f : -1.0f;
    default:
        return 0.0f;
    }
}
} // namespace Ogre
