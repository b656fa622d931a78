#pragma once
#include <cstdint>
#include <vector>

namespace Ogre
{
// One of a texture layer's blend records (colour or alpha), as OGRE's LayerBlendModeEx
// holds it: type, operation (0..14), the two sources, manual arguments and factor.
struct FixedFuncLayerBlend
{
    std::int32_t blendType = 0;
    std::int32_t operation = 0;
    std::int32_t source1 = 0;
    std::int32_t source2 = 0;
    float colourArg1[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float colourArg2[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float alphaArg1 = 1.0f;
    float alphaArg2 = 1.0f;
    float factor = 1.0f;
};

bool operator==(const FixedFuncLayerBlend& a, const FixedFuncLayerBlend& b);
bool operator<(const FixedFuncLayerBlend& a, const FixedFuncLayerBlend& b);

// What an emulating program does with one texture layer.
struct TextureLayerState
{
    std::int32_t textureType = 0;       // 1 1D, 2 2D, 3 volume, 4 cube map
    std::int32_t texCoordCalcMethod = 0; // 0 none, 1 environment, 2 planar, 3 reflection, 4 normal, 5 projective
    FixedFuncLayerBlend colourBlend;
    FixedFuncLayerBlend alphaBlend;
    std::uint8_t texCoordSet = 0;
};

bool operator==(const TextureLayerState& a, const TextureLayerState& b);
bool operator<(const TextureLayerState& a, const TextureLayerState& b);

// The pass-wide settings. The two words are filled by whoever reads the pass (the
// alpha-reject function and the shade options); they only take part in comparisons.
struct FixedFuncGeneralState
{
    enum LightType : std::uint8_t
    {
        POINT = 0,
        DIRECTIONAL = 1,
        SPOT = 2
    };

    std::uint32_t shadeWord = 1;
    bool lightingEnabled = true;
    std::uint8_t lightCounts[3] = {0, 0, 0};
    std::uint32_t auxWord = 1;
    bool colourIdOutput = false;
    bool fogEnabled = true;

    void addLight(LightType type) { ++lightCounts[type]; }
    void resetLightCounts() { lightCounts[0] = lightCounts[1] = lightCounts[2] = 0; }
    std::uint8_t getTotalLightCount() const
    {
        return static_cast<std::uint8_t>(lightCounts[0] + lightCounts[1] + lightCounts[2]);
    }
    std::uint8_t getLightCount(LightType type) const { return lightCounts[type]; }
    bool getLightingEnabled() const { return lightingEnabled; }
    void setLightingEnabled(bool enabled) { lightingEnabled = enabled; }
    std::uint32_t getShadeWord() const { return shadeWord; }
    void setShadeWord(std::uint32_t word) { shadeWord = word; }
    std::uint32_t getAuxWord() const { return auxWord; }
    void setAuxWord(std::uint32_t word) { auxWord = word; }
};

bool operator==(const FixedFuncGeneralState& a, const FixedFuncGeneralState& b);
bool operator<(const FixedFuncGeneralState& a, const FixedFuncGeneralState& b);

// The pass side of an emulating program: its general settings and one record a
// texture layer. A value type; equal records generate equal programs.
class FixedFuncState
{
public:
    FixedFuncState() = default;
    FixedFuncState(const FixedFuncState&) = default;
    FixedFuncState& operator=(const FixedFuncState&) = default;
    virtual ~FixedFuncState() = default;

    FixedFuncGeneralState generalState;
    std::vector<TextureLayerState> textureLayers;
};

// General state, then the layer count, then the layers in order.
bool operator==(const FixedFuncState& a, const FixedFuncState& b);
bool operator<(const FixedFuncState& a, const FixedFuncState& b);
} // namespace Ogre
