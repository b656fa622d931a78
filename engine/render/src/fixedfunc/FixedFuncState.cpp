#include "engine/render/fixedfunc/FixedFuncState.h"

#include <cstring>
#include <tuple>

namespace Ogre
{
namespace
{
// Floats compare by their bits, as raw contents do: the order stays strict for NaN and
// tells -0 from 0.
std::uint32_t bits(float value)
{
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

auto key(const FixedFuncLayerBlend& b)
{
    return std::make_tuple(b.blendType, b.operation, b.source1, b.source2, bits(b.colourArg1[0]), bits(b.colourArg1[1]),
                           bits(b.colourArg1[2]), bits(b.colourArg1[3]), bits(b.colourArg2[0]), bits(b.colourArg2[1]),
                           bits(b.colourArg2[2]), bits(b.colourArg2[3]), bits(b.alphaArg1), bits(b.alphaArg2),
                           bits(b.factor));
}

auto key(const TextureLayerState& l)
{
    return std::tie(l.textureType, l.texCoordCalcMethod, l.colourBlend, l.alphaBlend, l.texCoordSet);
}

auto key(const FixedFuncGeneralState& g)
{
    return std::tie(g.shadeWord, g.lightingEnabled, g.lightCounts[0], g.lightCounts[1], g.lightCounts[2], g.auxWord,
                    g.colourIdOutput, g.fogEnabled);
}
} // namespace

bool operator==(const FixedFuncLayerBlend& a, const FixedFuncLayerBlend& b)
{
    return key(a) == key(b);
}

bool operator<(const FixedFuncLayerBlend& a, const FixedFuncLayerBlend& b)
{
    return key(a) < key(b);
}

bool operator==(const TextureLayerState& a, const TextureLayerState& b)
{
    return key(a) == key(b);
}

bool operator<(const TextureLayerState& a, const TextureLayerState& b)
{
    return key(a) < key(b);
}

bool operator==(const FixedFuncGeneralState& a, const FixedFuncGeneralState& b)
{
    return key(a) == key(b);
}

bool operator<(const FixedFuncGeneralState& a, const FixedFuncGeneralState& b)
{
    return key(a) < key(b);
}

bool operator==(const FixedFuncState& a, const FixedFuncState& b)
{
    return a.generalState == b.generalState && a.textureLayers == b.textureLayers;
}

bool operator<(const FixedFuncState& a, const FixedFuncState& b)
{
    if (!(a.generalState == b.generalState))
        return a.generalState < b.generalState;
    if (a.textureLayers.size() != b.textureLayers.size())
        return a.textureLayers.size() < b.textureLayers.size();
    return a.textureLayers < b.textureLayers;
}
} // namespace Ogre
