#pragma once
#include <cstdint>

namespace Ogre
{
// One wave of a camera shake; copied by value, all zero by default.
struct CameraShakePara
{
    enum WaveType : std::int32_t
    {
        WAVE_SINE = 0,
        WAVE_TRIANGLE = 1,
        WAVE_SQUARE = 2,
        WAVE_SAWTOOTH = 3,
        WAVE_INVERSE_SAWTOOTH = 4,
        WAVE_PULSE_WIDTH = 5,
    };
    std::int32_t waveType = WAVE_SINE;
    float base = 0.0f;
    float frequency = 0.0f;
    float phase = 0.0f; // cycles
    float amplitude = 0.0f; // peak to peak
    float linearDecay = 0.0f;
    float quadraticDecay = 0.0f;
    // Carried with the record; nothing here reads them.
    float reserved0 = 0.0f;
    float reserved1 = 0.0f;
};
static_assert(sizeof(CameraShakePara) == 36, "nine 32-bit values");
} // namespace Ogre
