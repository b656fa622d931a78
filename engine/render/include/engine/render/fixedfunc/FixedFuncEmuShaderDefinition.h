#pragma once
#include "engine/render/hittest/ColourIdStamp.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class FixedFuncState;
class GpuProgramParameters;

// Where one named constant lives in a program's float constant buffer (16 bytes, kept
// raw in stored definitions). Absent constants are never written.
struct FixedFuncConstantLocation
{
    static constexpr std::int32_t ABSENT_TYPE = 23;

    std::int32_t typeCode = ABSENT_TYPE;
    std::int32_t firstFloat = -1;
    std::int32_t floatsPerElement = 0;
    std::int32_t elementCount = 1;

    bool isPresent() const { return typeCode != ABSENT_TYPE; }
    // Takes the float constant of that name; an integer or sampler constant, or a
    // name the parameters do not declare, leaves the location as it is.
    void resolve(const GpuProgramParameters& parameters, const std::string& name);
    // Present and inside the parameters' float buffer (floats elements of it).
    bool fits(const GpuProgramParameters& parameters, std::size_t floats) const;
    // Copies up to floatsPerElement of the values; false when absent or out of range.
    bool write(GpuProgramParameters& parameters, const float* values, std::size_t count) const;
};
static_assert(sizeof(FixedFuncConstantLocation) == 16, "stored raw");

bool operator==(const FixedFuncConstantLocation& a, const FixedFuncConstantLocation& b);

// Records once where a generated program's named constants are, so that its constants
// can be fed without looking names up. Travels with its program.
class FixedFuncEmuShaderDefinition : public OgreObject
{
    OGRE_DECLARE_CLASS(FixedFuncEmuShaderDefinition)

public:
    explicit FixedFuncEmuShaderDefinition(const TOgreName& name = TOgreName()) : OgreObject(name) {}

    virtual void resolveConstants(const GpuProgramParameters& parameters, const FixedFuncState& state) = 0;
    // The automatic constants OGRE can hold for the program's constants.
    virtual void registerAutoConstants(GpuProgramParameters& parameters) = 0;
    virtual void onParametersChanged(GpuProgramParameters&) {}
};

// The custom parameter of a renderable that holds its hit-test colour (r, g, b, 1), put
// there by the colour-ID render; the pixel programs' selector colour reads it.
constexpr std::size_t FIXED_FUNC_COLOUR_ID_PARAMETER = ColourIdStamp::INDEX;

// The pseudo indices the per-object constants are registered at.
constexpr std::uint32_t FIXED_FUNC_VERTEX_AUTO_INDEX = 0xF0F0F0F0u;
constexpr std::uint32_t FIXED_FUNC_PIXEL_AUTO_INDEX = 0xF1F1F1F1u;

class HlslFixedFuncEmuVertexShaderDefinition : public FixedFuncEmuShaderDefinition
{
    OGRE_DECLARE_CLASS(HlslFixedFuncEmuVertexShaderDefinition)

public:
    enum Constant
    {
        LOCAL_BONE_MATRICES,
        WORLD,
        VIEW,
        PROJECTION,
        VIEW_IT,
        WORLD_VIEW_IT,
        GLOBAL_AMBIENT,
        MATERIAL_AMBIENT,
        MATERIAL_DIFFUSE,
        MATERIAL_SPECULAR,
        MATERIAL_EMISSIVE,
        TRACKING_VERTEX_COLOR,
        POINT_LIGHTS_ENABLED,
        DIRECTIONAL_LIGHTS_ENABLED,
        SPOT_LIGHTS_ENABLED,
        FOG_PARAMETERS,
        FOG_COLOR,
        CONSTANT_COUNT
    };
    static const char* const CONSTANT_NAMES[CONSTANT_COUNT];

    struct TextureDef
    {
        FixedFuncConstantLocation matrix;
    };
    struct PointLightDef
    {
        FixedFuncConstantLocation diffuse, specular, ambient, position, attenuation;
    };
    struct DirectionalLightDef
    {
        FixedFuncConstantLocation diffuse, specular, ambient, direction;
    };
    struct SpotLightDef
    {
        FixedFuncConstantLocation diffuse, specular, ambient, direction, position, attenuation, spot;
    };

    explicit HlslFixedFuncEmuVertexShaderDefinition(const TOgreName& name = TOgreName())
        : FixedFuncEmuShaderDefinition(name)
    {
    }

    void resolveConstants(const GpuProgramParameters& parameters, const FixedFuncState& state) override;
    void registerAutoConstants(GpuProgramParameters& parameters) override;

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

    FixedFuncConstantLocation locations[CONSTANT_COUNT];
    std::vector<TextureDef> textureDefs;
    std::vector<PointLightDef> pointLightDefs;
    std::vector<DirectionalLightDef> directionalLightDefs;
    std::vector<SpotLightDef> spotLightDefs;
};

class HlslFixedFuncEmuPixelShaderDefinition : public FixedFuncEmuShaderDefinition
{
    OGRE_DECLARE_CLASS(HlslFixedFuncEmuPixelShaderDefinition)

public:
    struct TextureDef
    {
        FixedFuncConstantLocation colorArg1, colorArg2, alphaAndManualArgs;
    };

    explicit HlslFixedFuncEmuPixelShaderDefinition(const TOgreName& name = TOgreName())
        : FixedFuncEmuShaderDefinition(name)
    {
    }

    void resolveConstants(const GpuProgramParameters& parameters, const FixedFuncState& state) override;
    void registerAutoConstants(GpuProgramParameters& parameters) override;

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

    FixedFuncConstantLocation selectorColor;
    FixedFuncConstantLocation shadowColor;
    std::vector<TextureDef> textureDefs;
};

template <class T>
class FixedFuncEmuShaderDefinitionFactory : public TObjectFactory<T>
{
};
} // namespace Ogre
