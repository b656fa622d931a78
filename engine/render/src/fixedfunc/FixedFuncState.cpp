#include "engine/render/fixedfunc/FixedFuncState.h"

#include "fixedfunc/FloatBits.h"

#include <tuple>

namespace Ogre
{
namespace
{
auto key(const FixedFuncLayerBlend& b)
{
    return std::make_tuple(b.blendType, b.operation, b.source1, b.source2, floatBits(b.colourArg1[0]), floatBits(b.colourArg1[1]),
                           floatBits(b.colourArg1[2]), floatBits(b.colourArg1[3]), floatBits(b.colourArg2[0]), floatBits(b.colourArg2[1]),
                           floatBits(b.colourArg2[2]), floatBits(b.colourArg2[3]), floatBits(b.alphaArg1), floatBits(b.alphaArg2),
                           floatBits(b.factor));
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
