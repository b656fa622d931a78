#pragma once
#include <cstdint>
#include <string>

namespace Ogre
{
// What a generator writes for one declaration and state: fourteen counters (six of them
// filled, the rest 0) and the two program texts.
struct FixedFuncShaderSource
{
    enum Counter
    {
        VERTEX_INPUT_COUNT = 0,
        VERTEX_CONSTANT_COUNT = 2,
        VERTEX_OUTPUT_COUNT = 6,
        PIXEL_INPUT_COUNT = 7,
        PIXEL_CONSTANT_COUNT = 9,
        SAMPLER_COUNT = 12,
        COUNTER_COUNT = 14
    };

    std::int32_t counters[COUNTER_COUNT] = {};
    std::string vertexSource;
    std::string pixelSource;

    std::int32_t vertexInputCount() const { return counters[VERTEX_INPUT_COUNT]; }
    std::int32_t vertexConstantCount() const { return counters[VERTEX_CONSTANT_COUNT]; }
    std::int32_t vertexOutputCount() const { return counters[VERTEX_OUTPUT_COUNT]; }
    std::int32_t pixelInputCount() const { return counters[PIXEL_INPUT_COUNT]; }
    std::int32_t pixelConstantCount() const { return counters[PIXEL_CONSTANT_COUNT]; }
    std::int32_t samplerCount() const { return counters[SAMPLER_COUNT]; }
};
} // namespace Ogre
