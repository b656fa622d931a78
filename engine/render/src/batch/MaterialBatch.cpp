#include "engine/render/batch/MaterialBatch.h"

#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
namespace
{
String frameName(const TextureUnitState& unit)
{
    const unsigned frame = unit.getCurrentFrame();
    return frame < unit.getNumFrames() ? unit.getFrameTextureName(frame) : BLANKSTRING;
}

bool sameBlend(const LayerBlendModeEx& a, const LayerBlendModeEx& b)
{
    if (a.blendType != b.blendType || a.operation != b.operation || a.source1 != b.source1 || a.source2 != b.source2)
        return false;
    // OGRE leaves arguments and factor unset unless a source is manual or the operation
    // blends manually; only those are compared.
    const bool colour = a.blendType == LBT_COLOUR;
    if (a.source1 == LBS_MANUAL && (colour ? a.colourArg1 != b.colourArg1 : a.alphaArg1 != b.alphaArg1))
        return false;
    if (a.source2 == LBS_MANUAL && (colour ? a.colourArg2 != b.colourArg2 : a.alphaArg2 != b.alphaArg2))
        return false;
    return a.operation != LBX_BLEND_MANUAL || a.factor == b.factor;
}

bool sameEffects(const TextureUnitState& a, const TextureUnitState& b)
{
    if (a.getTextureTransform() != b.getTextureTransform())
        return false;
    const TextureUnitState::EffectMap& ea = a.getEffects();
    const TextureUnitState::EffectMap& eb = b.getEffects();
    if (ea.size() != eb.size())
        return false;
    for (auto i = ea.begin(), j = eb.begin(); i != ea.end(); ++i, ++j)
        if (i->first != j->first)
            return false;
    // Only looked up: making adapters changes the material, and this runs on workers.
    const auto* aa = dynamic_cast<const Ext::TextureUnitStateAdapter*>(Ext::AdapterTable::find(&a));
    const auto* ab = dynamic_cast<const Ext::TextureUnitStateAdapter*>(Ext::AdapterTable::find(&b));
    static const std::vector<OgreObject*> none;
    const std::vector<OgreObject*>& la = aa ? aa->getEffects() : none;
    const std::vector<OgreObject*>& lb = ab ? ab->getEffects() : none;
    if (la.size() != lb.size())
        return false;
    for (std::size_t k = 0; k < la.size(); ++k)
        if (la[k]->getClassInfo() != lb[k]->getClassInfo())
            return false;
    return true;
}

bool sameUnit(const TextureUnitState& k, const TextureUnitState& g, std::uint16_t index, bool atlasUnit)
{
    if (!(index == 0 && atlasUnit) && frameName(k) != frameName(g))
        return false;
    if (k.getNumFrames() != g.getNumFrames() || k.getBindingType() != g.getBindingType() ||
        k.getContentType() != g.getContentType() || k.getTextureCoordSet() != g.getTextureCoordSet())
        return false;
    const Sampler::UVWAddressingMode& ka = k.getTextureAddressingMode();
    const Sampler::UVWAddressingMode& ga = g.getTextureAddressingMode();
    if (ka.u != ga.u || ka.v != ga.v || ka.w != ga.w || k.getTextureBorderColour() != g.getTextureBorderColour())
        return false;
    if (!sameBlend(k.getColourBlendMode(), g.getColourBlendMode()) ||
        !sameBlend(k.getAlphaBlendMode(), g.getAlphaBlendMode()) ||
        k.getColourBlendFallbackSrc() != g.getColourBlendFallbackSrc() ||
        k.getColourBlendFallbackDest() != g.getColourBlendFallbackDest())
        return false;
    for (FilterType type : {FT_MIN, FT_MAG, FT_MIP})
        if (k.getTextureFiltering(type) != g.getTextureFiltering(type))
            return false;
    return k.getTextureAnisotropy() == g.getTextureAnisotropy() && sameEffects(k, g);
}

bool samePass(const Pass& k, const Pass& g)
{
    const std::uint16_t units = static_cast<std::uint16_t>(k.getNumTextureUnitStates());
    if (units != static_cast<std::uint16_t>(g.getNumTextureUnitStates()))
        return false;
    if (k.getPointSize() != g.getPointSize() || k.getPointSpritesEnabled() != g.getPointSpritesEnabled() ||
        k.isPointAttenuationEnabled() != g.isPointAttenuationEnabled() ||
        k.getPointAttenuationConstant() != g.getPointAttenuationConstant() ||
        k.getPointAttenuationLinear() != g.getPointAttenuationLinear() ||
        k.getPointAttenuationQuadratic() != g.getPointAttenuationQuadratic() ||
        k.getPointMinSize() != g.getPointMinSize() || k.getPointMaxSize() != g.getPointMaxSize())
        return false;
    if (k.getAmbient() != g.getAmbient() || k.getDiffuse() != g.getDiffuse() || k.getSpecular() != g.getSpecular() ||
        k.getSelfIllumination() != g.getSelfIllumination() || k.getShininess() != g.getShininess() ||
        k.getVertexColourTracking() != g.getVertexColourTracking())
        return false;
    if (k.getSourceBlendFactor() != g.getSourceBlendFactor() || k.getDestBlendFactor() != g.getDestBlendFactor() ||
        k.getDepthCheckEnabled() != g.getDepthCheckEnabled() || k.getDepthWriteEnabled() != g.getDepthWriteEnabled() ||
        k.getDepthFunction() != g.getDepthFunction())
        return false;
    bool kr, kg, kb, ka, gr, gg, gb, ga;
    k.getColourWriteEnabled(kr, kg, kb, ka);
    g.getColourWriteEnabled(gr, gg, gb, ga);
    if (kr != gr || kg != gg || kb != gb || ka != ga)
        return false;
    if (k.getCullingMode() != g.getCullingMode() || k.getManualCullingMode() != g.getManualCullingMode() ||
        k.getLightingEnabled() != g.getLightingEnabled() ||
        k.getMaxSimultaneousLights() != g.getMaxSimultaneousLights() || k.getStartLight() != g.getStartLight() ||
        k.getShadingMode() != g.getShadingMode() || k.getPolygonMode() != g.getPolygonMode())
        return false;
    if (k.getFogOverride() != g.getFogOverride() || k.getFogMode() != g.getFogMode() ||
        k.getFogColour() != g.getFogColour() || k.getFogStart() != g.getFogStart() ||
        k.getFogEnd() != g.getFogEnd() || k.getFogDensity() != g.getFogDensity())
        return false;
    if (k.getDepthBiasConstant() != g.getDepthBiasConstant() ||
        k.getDepthBiasSlopeScale() != g.getDepthBiasSlopeScale() ||
        k.getAlphaRejectFunction() != g.getAlphaRejectFunction() ||
        k.getAlphaRejectValue() != g.getAlphaRejectValue())
        return false;
    if (k.getIteratePerLight() != g.getIteratePerLight() ||
        k.getRunOnlyForOneLightType() != g.getRunOnlyForOneLightType() ||
        k.getOnlyLightType() != g.getOnlyLightType() ||
        k.getLightCountPerIteration() != g.getLightCountPerIteration())
        return false;
    if (k.getVertexProgramName() != g.getVertexProgramName() ||
        k.getShadowCasterVertexProgramName() != g.getShadowCasterVertexProgramName() ||
        k.getShadowReceiverVertexProgramName() != g.getShadowReceiverVertexProgramName() ||
        k.getShadowReceiverFragmentProgramName() != g.getShadowReceiverFragmentProgramName() ||
        k.getFragmentProgramName() != g.getFragmentProgramName())
        return false;
    if (k.getPassIterationCount() != g.getPassIterationCount())
        return false;
    // The bucket's first unit on coordinate set 0 holds the texture a texture batch stands for.
    const bool atlasUnit = units > 0 && k.getTextureUnitState(0)->getTextureCoordSet() == 0;
    for (std::uint16_t i = 0; i < units; ++i)
        if (!sameUnit(*k.getTextureUnitState(i), *g.getTextureUnitState(i), i, atlasUnit))
            return false;
    return true;
}

bool sameTechnique(const Technique& k, const Technique& g)
{
    const std::uint16_t passes = static_cast<std::uint16_t>(k.getNumPasses());
    if (passes != static_cast<std::uint16_t>(g.getNumPasses()) || k.getSchemeName() != g.getSchemeName())
        return false;
    for (std::uint16_t i = 0; i < passes; ++i)
        if (!samePass(*k.getPass(i), *g.getPass(i)))
            return false;
    return true;
}
} // namespace

MaterialBatch::~MaterialBatch() = default;

bool MaterialBatch::isCompatible(const MaterialBatch& other) const
{
    const TextureBatch* kt = textureBatch.get();
    const TextureBatch* gt = other.textureBatch.get();
    const std::shared_ptr<MergedAtlas> katlas = kt ? kt->mergedTexture : nullptr;
    const std::shared_ptr<MergedAtlas> gatlas = gt ? gt->mergedTexture : nullptr;
    if (!katlas && !gatlas)
    {
        const TOgreName kn = kt ? kt->textureName : TOgreName();
        const TOgreName gn = gt ? gt->textureName : TOgreName();
        if (kn != gn)
            return false;
    }
    else if (katlas != gatlas)
        return false;
    if (owner != other.owner || operationType != other.operationType)
        return false;
    const std::uint16_t ktech = material ? static_cast<std::uint16_t>(material->getNumTechniques()) : 0;
    const std::uint16_t gtech = other.material ? static_cast<std::uint16_t>(other.material->getNumTechniques()) : 0;
    if (ktech != gtech)
        return false;
    for (std::uint16_t i = 0; i < ktech; ++i)
        if (!sameTechnique(*material->getTechnique(i), *other.material->getTechnique(i)))
            return false;
    return true;
}

float texCoordArea(const std::vector<AxisAlignedBox>& bounds)
{
    if (bounds.empty())
        return 0.0f;
    const Vector3& lo = bounds.front().getMinimum();
    const Vector3& hi = bounds.front().getMaximum();
    return (hi.y - lo.y) * (hi.x - lo.x);
}

bool isLargerBoxArea(const std::vector<AxisAlignedBox>& a, const std::vector<AxisAlignedBox>& b)
{
    return texCoordArea(a) > texCoordArea(b);
}
} // namespace Ogre
