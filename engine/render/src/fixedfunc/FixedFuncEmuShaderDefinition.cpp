#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"

#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/fixedfunc/FixedFuncState.h"

#include <OgreException.h>
#include <OgreGpuProgramParams.h>

#include <algorithm>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(FixedFuncEmuShaderDefinition, "FixedFuncEmuShaderDefinition", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(HlslFixedFuncEmuVertexShaderDefinition, "HlslFixedFuncEmuVertexShaderDefinition",
                     &FixedFuncEmuShaderDefinition::msClassInfo);
OGRE_IMPLEMENT_CLASS(HlslFixedFuncEmuPixelShaderDefinition, "HlslFixedFuncEmuPixelShaderDefinition",
                     &FixedFuncEmuShaderDefinition::msClassInfo);

const char* const HlslFixedFuncEmuVertexShaderDefinition::CONSTANT_NAMES[CONSTANT_COUNT] = {
    "LocalBoneMatrices", "World", "View", "Projection", "ViewIT", "WorldViewIT",
    "GlobalAmbient", "MaterialAmbient", "MaterialDiffuse", "MaterialSpecular", "MaterialEmissive",
    "TrackingVertexColor", "PointLightsEnabled", "DirectionalLightsEnabled", "SpotLightsEnabled",
    "FogParameters", "FogColor"};

namespace
{
using Location = FixedFuncConstantLocation;

void writeLocations(Ext::StreamSerialiser& s, const Location* locations, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        s.write(&locations[i].typeCode);
        s.write(&locations[i].firstFloat);
        s.write(&locations[i].floatsPerElement);
        s.write(&locations[i].elementCount);
    }
}

void readLocations(Ext::StreamSerialiser& s, Location* locations, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        s.read(&locations[i].typeCode);
        s.read(&locations[i].firstFloat);
        s.read(&locations[i].floatsPerElement);
        s.read(&locations[i].elementCount);
    }
}

// An element of the vectors is a plain run of locations.
template <class Def>
constexpr std::size_t locationsOf()
{
    static_assert(sizeof(Def) % sizeof(Location) == 0, "locations only");
    return sizeof(Def) / sizeof(Location);
}

template <class Def>
void writeGroup(Ext::StreamSerialiser& s, const std::vector<Def>& group)
{
    const std::uint32_t count = static_cast<std::uint32_t>(group.size());
    s.write(&count);
    for (const Def& def : group)
        writeLocations(s, reinterpret_cast<const Location*>(&def), locationsOf<Def>());
}

// The count is checked against the bytes left before anything is sized by it.
template <class Def>
void readGroup(Ext::StreamSerialiser& s, std::vector<Def>& group)
{
    std::uint32_t count = 0;
    s.read(&count);
    s.checkCount(count, sizeof(Def));
    group.assign(count, Def());
    for (Def& def : group)
        readLocations(s, reinterpret_cast<Location*>(&def), locationsOf<Def>());
}

// Whether the parameters let missing names pass, which they keep to themselves.
struct ParametersAccess : GpuProgramParameters
{
    static bool ignoresMissing(const GpuProgramParameters& parameters)
    {
        return parameters.*(&ParametersAccess::mIgnoreMissingParams);
    }
};

Location find(const GpuProgramParameters& parameters, const std::string& name)
{
    Location location;
    location.resolve(parameters, name);
    return location;
}
} // namespace

void FixedFuncConstantLocation::resolve(const GpuProgramParameters& parameters, const std::string& name)
{
    if (!parameters.hasNamedParameters())
        return;
    const GpuConstantDefinition* definition = parameters._findNamedConstantDefinition(name, false);
    if (!definition || !definition->isFloat())
        return;
    typeCode = static_cast<std::int32_t>(definition->constType);
    firstFloat = static_cast<std::int32_t>(definition->physicalIndex);
    floatsPerElement = static_cast<std::int32_t>(definition->elementSize);
    elementCount = static_cast<std::int32_t>(definition->arraySize);
}

bool FixedFuncConstantLocation::fits(const GpuProgramParameters& parameters, std::size_t floats) const
{
    if (!isPresent() || firstFloat < 0)
        return false;
    const std::size_t size = parameters.getFloatConstantList().size();
    return static_cast<std::size_t>(firstFloat) <= size && floats <= size - static_cast<std::size_t>(firstFloat);
}

bool FixedFuncConstantLocation::write(GpuProgramParameters& parameters, const float* values, std::size_t count) const
{
    if (floatsPerElement <= 0)
        return false;
    const std::size_t floats = std::min(count, static_cast<std::size_t>(floatsPerElement));
    if (!fits(parameters, floats))
        return false;
    std::copy(values, values + floats, parameters.getFloatPointer(static_cast<std::size_t>(firstFloat)));
    return true;
}

bool operator==(const FixedFuncConstantLocation& a, const FixedFuncConstantLocation& b)
{
    return a.typeCode == b.typeCode && a.firstFloat == b.firstFloat && a.floatsPerElement == b.floatsPerElement &&
           a.elementCount == b.elementCount;
}

void HlslFixedFuncEmuVertexShaderDefinition::resolveConstants(const GpuProgramParameters& parameters,
                                                              const FixedFuncState& state)
{
    for (int i = 0; i < CONSTANT_COUNT; ++i)
        locations[i].resolve(parameters, CONSTANT_NAMES[i]);

    textureDefs.assign(state.textureLayers.size(), TextureDef());
    for (std::size_t i = 0; i < textureDefs.size(); ++i)
        textureDefs[i].matrix = find(parameters, "TextureMatrix" + std::to_string(i));

    const FixedFuncGeneralState& general = state.generalState;
    pointLightDefs.assign(general.getLightCount(FixedFuncGeneralState::POINT), PointLightDef());
    for (std::size_t n = 0; n < pointLightDefs.size(); ++n)
    {
        const std::string p = "PointLight" + std::to_string(n) + "_";
        PointLightDef& def = pointLightDefs[n];
        def.diffuse = find(parameters, p + "Diffuse");
        def.specular = find(parameters, p + "Specular");
        def.ambient = find(parameters, p + "Ambient");
        def.position = find(parameters, p + "Position");
        def.attenuation = find(parameters, p + "Attenuation");
    }
    directionalLightDefs.assign(general.getLightCount(FixedFuncGeneralState::DIRECTIONAL), DirectionalLightDef());
    for (std::size_t n = 0; n < directionalLightDefs.size(); ++n)
    {
        const std::string p = "DirectionalLight" + std::to_string(n) + "_";
        DirectionalLightDef& def = directionalLightDefs[n];
        def.diffuse = find(parameters, p + "Diffuse");
        def.specular = find(parameters, p + "Specular");
        def.ambient = find(parameters, p + "Ambient");
        def.direction = find(parameters, p + "Direction");
    }
    spotLightDefs.assign(general.getLightCount(FixedFuncGeneralState::SPOT), SpotLightDef());
    for (std::size_t n = 0; n < spotLightDefs.size(); ++n)
    {
        const std::string p = "SpotLight" + std::to_string(n) + "_";
        SpotLightDef& def = spotLightDefs[n];
        def.diffuse = find(parameters, p + "Diffuse");
        def.specular = find(parameters, p + "Specular");
        def.ambient = find(parameters, p + "Ambient");
        def.direction = find(parameters, p + "Direction");
        def.position = find(parameters, p + "Position");
        def.attenuation = find(parameters, p + "Attenuation");
        def.spot = find(parameters, p + "Spot");
    }
}

// OGRE's table of automatic constants has no kinds for the per-object feeding of a
// definition; the bone palette is OGRE's own world matrix array.
void HlslFixedFuncEmuVertexShaderDefinition::registerAutoConstants(GpuProgramParameters& parameters)
{
    if (!locations[LOCAL_BONE_MATRICES].isPresent())
        return;
    const char* name = CONSTANT_NAMES[LOCAL_BONE_MATRICES];
    const GpuConstantDefinition* definition =
        parameters._findNamedConstantDefinition(name, !ParametersAccess::ignoresMissing(parameters));
    if (!definition)
        return;
    parameters._setRawAutoConstant(definition->physicalIndex, GpuProgramParameters::ACT_WORLD_MATRIX_ARRAY_3x4, 0,
                                   GPV_PER_OBJECT, definition->elementSize);
}

bool HlslFixedFuncEmuVertexShaderDefinition::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    writeLocations(s, locations, CONSTANT_COUNT);
    writeGroup(s, textureDefs);
    writeGroup(s, pointLightDefs);
    writeGroup(s, directionalLightDefs);
    writeGroup(s, spotLightDefs);
    return true;
}

bool HlslFixedFuncEmuVertexShaderDefinition::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    readLocations(s, locations, CONSTANT_COUNT);
    readGroup(s, textureDefs);
    readGroup(s, pointLightDefs);
    readGroup(s, directionalLightDefs);
    readGroup(s, spotLightDefs);
    return true;
}

void HlslFixedFuncEmuPixelShaderDefinition::resolveConstants(const GpuProgramParameters& parameters,
                                                             const FixedFuncState& state)
{
    selectorColor.resolve(parameters, "SelectorColor");
    shadowColor.resolve(parameters, "ShadowColor");
    textureDefs.assign(state.textureLayers.size(), TextureDef());
    for (std::size_t i = 0; i < textureDefs.size(); ++i)
    {
        const std::string index = std::to_string(i);
        textureDefs[i].colorArg1 = find(parameters, "ColorArg1" + index);
        textureDefs[i].colorArg2 = find(parameters, "ColorArg2" + index);
        textureDefs[i].alphaAndManualArgs = find(parameters, "AlphaAndManualArgs" + index);
    }
}

void HlslFixedFuncEmuPixelShaderDefinition::registerAutoConstants(GpuProgramParameters&)
{
}

bool HlslFixedFuncEmuPixelShaderDefinition::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    writeLocations(s, &selectorColor, 1);
    writeLocations(s, &shadowColor, 1);
    writeGroup(s, textureDefs);
    return true;
}

bool HlslFixedFuncEmuPixelShaderDefinition::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    readLocations(s, &selectorColor, 1);
    readLocations(s, &shadowColor, 1);
    readGroup(s, textureDefs);
    return true;
}
} // namespace Ogre
