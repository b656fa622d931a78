#pragma once
#include "engine/render/fixedfunc/FixedFuncState.h"

#include <cstdint>

namespace Ogre
{
// What one conversion run allows: float4 constant registers of the vertex and pixel
// programs, whether shadow-caster programs are wanted, and the state passes start from.
struct FixedFuncEmuConfig
{
    std::uint32_t maxVertexConstants = 256;
    std::uint32_t maxPixelConstants = 224;
    bool shadowCaster = false;
    FixedFuncState baseState;
};
} // namespace Ogre
