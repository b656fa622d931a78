#include "GeneratorTestSupport.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"
#include "engine/render/fixedfunc/HlslFixedFuncEmuShaderGenerator.h"

#include "../RenderFixture.h"

#include <OgreAutoParamDataSource.h>
#include <OgreException.h>
#include <OgreGpuProgramParams.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace Ogre;
using FixedFuncTest::element;
using FixedFuncTest::layer;
using VertexDef = HlslFixedFuncEmuVertexShaderDefinition;
using PixelDef = HlslFixedFuncEmuPixelShaderDefinition;

namespace
{
// Parameters laid out as a program's text declares its constants: float4 registers,
// one after the other, as an HLSL compiler packs them.
GpuProgramParametersSharedPtr parametersOf(const std::string& text)
{
    GpuNamedConstantsPtr named(new GpuNamedConstants());
    std::size_t floats = 0;
    const std::regex declaration(R"(^(float[1-4]?(?:x[34])?) +(\w+)(?:\[(\d+)\])?;$)");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::smatch m;
        if (!std::regex_match(line, m, declaration))
            continue;
        const std::string type = m[1];
        GpuConstantDefinition definition;
        definition.constType = type == "float4x4" ? GCT_MATRIX_4X4
                               : type == "float4x3" ? GCT_MATRIX_4X3
                               : type == "float3"   ? GCT_FLOAT3
                                                    : GCT_FLOAT4;
        definition.elementSize = GpuConstantDefinition::getElementSize(definition.constType, true);
        definition.arraySize = m[3].matched ? std::stoul(m[3]) : 1;
        definition.logicalIndex = definition.physicalIndex = floats;
        floats += definition.elementSize * definition.arraySize;
        named->map[m[2]] = definition;
    }
    named->floatBufferSize = floats;
    GpuProgramParametersSharedPtr parameters(new GpuProgramParameters());
    parameters->_setNamedConstants(named);
    return parameters;
}

const float* at(const GpuProgramParametersSharedPtr& parameters, const std::string& name)
{
    return parameters->getFloatPointer(parameters->getConstantDefinition(name).physicalIndex);
}

std::vector<float> four(const GpuProgramParametersSharedPtr& parameters, const std::string& name)
{
    const float* values = at(parameters, name);
    return std::vector<float>(values, values + 4);
}

class ShaderDefinition : public RenderTest::RenderFixture
{
protected:
    void SetUp() override
    {
        RenderTest::RenderFixture::SetUp();
        mMaterial = MaterialManager::getSingleton().create("definition_test", RGN_DEFAULT);
        mPass = mMaterial->getTechnique(0)->getPass(0);
        mSource.setCurrentPass(mPass);
    }
    void TearDown() override { MaterialManager::getSingleton().remove(mMaterial); }

    // A light of that type at a position, in the list the data source walks.
    Light* addLight(Light::LightTypes type, const Vector3& where)
    {
        mLightStore.emplace_back(new Light("light" + std::to_string(mLightStore.size())));
        Light* light = mLightStore.back().get();
        light->setType(type);
// A light without a node places itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        light->setPosition(where);
        light->setDirection(Vector3::NEGATIVE_UNIT_Y);
#pragma GCC diagnostic pop
        mLights.push_back(light);
        mSource.setCurrentLightList(&mLights);
        return light;
    }

    MaterialPtr mMaterial;
    Pass* mPass = nullptr;
    AutoParamDataSource mSource;
    std::vector<std::unique_ptr<Light>> mLightStore;
    LightList mLights;
    HlslFixedFuncEmuShaderGenerator mGenerator;
};

VertexBufferDeclaration lit()
{
    VertexBufferDeclaration d;
    d.elements = {element(1, 2), element(4, 2), element(7, 1)};
    return d;
}

FixedFuncState lights(int point, int directional, int spot)
{
    FixedFuncState s;
    s.generalState.lightCounts[0] = static_cast<std::uint8_t>(point);
    s.generalState.lightCounts[1] = static_cast<std::uint8_t>(directional);
    s.generalState.lightCounts[2] = static_cast<std::uint8_t>(spot);
    return s;
}
} // namespace

TEST_F(ShaderDefinition, ResolvesWhatTheTextDeclaresAndNothingElse)
{
    FixedFuncState state = lights(2, 0, 1);
    state.textureLayers = {layer(2)};
    const FixedFuncShaderSource source = mGenerator.buildShaderSource("VS", "FP", lit(), state);
    GpuProgramParametersSharedPtr parameters = parametersOf(source.vertexSource);
    EXPECT_EQ(parameters->getFloatConstantList().size(), std::size_t(source.vertexConstantCount()) * 4);

    VertexDef vertex;
    vertex.resolveConstants(*parameters, state);
    EXPECT_TRUE(vertex.locations[VertexDef::WORLD].isPresent());
    EXPECT_EQ(vertex.locations[VertexDef::WORLD].floatsPerElement, 16);
    EXPECT_FALSE(vertex.locations[VertexDef::LOCAL_BONE_MATRICES].isPresent());
    EXPECT_FALSE(vertex.locations[VertexDef::DIRECTIONAL_LIGHTS_ENABLED].isPresent());
    EXPECT_EQ(vertex.locations[VertexDef::DIRECTIONAL_LIGHTS_ENABLED].firstFloat, -1);
    ASSERT_EQ(vertex.pointLightDefs.size(), 2u);
    EXPECT_EQ(vertex.pointLightDefs[1].attenuation.firstFloat,
              std::int32_t(parameters->getConstantDefinition("PointLight1_Attenuation").physicalIndex));
    ASSERT_EQ(vertex.spotLightDefs.size(), 1u);
    EXPECT_TRUE(vertex.spotLightDefs[0].spot.isPresent());
    ASSERT_EQ(vertex.textureDefs.size(), 1u);
    EXPECT_TRUE(vertex.textureDefs[0].matrix.isPresent());

    // The text declares ColourId, never SelectorColor.
    FixedFuncState picking = state;
    picking.generalState.colourIdOutput = true;
    GpuProgramParametersSharedPtr pixelParameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), picking).pixelSource);
    PixelDef pixel;
    pixel.resolveConstants(*pixelParameters, picking);
    EXPECT_FALSE(pixel.selectorColor.isPresent());
    EXPECT_FALSE(pixel.shadowColor.isPresent());
    ASSERT_EQ(pixel.textureDefs.size(), 1u);
    EXPECT_TRUE(pixel.textureDefs[0].alphaAndManualArgs.isPresent());
}

TEST_F(ShaderDefinition, ObjectConstantsComeFromThePass)
{
    FixedFuncState state = lights(0, 1, 0);
    state.textureLayers = {layer(2)};
    GpuProgramParametersSharedPtr parameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), state).vertexSource);
    VertexDef definition;
    definition.resolveConstants(*parameters, state);

    mPass->setVertexColourTracking(TVC_DIFFUSE | TVC_EMISSIVE);
    mPass->setSpecular(0.1f, 0.2f, 0.3f, 0.9f);
    mPass->setShininess(32.0f);
    mPass->setAmbient(0.25f, 0.5f, 0.75f);
    mPass->setFog(true, FOG_LINEAR, ColourValue(0.5f, 0.6f, 0.7f), 0.01f, 10.0f, 90.0f);
    mPass->createTextureUnitState()->setTextureScroll(0.25f, 0.5f);
    mSource.setAmbientLightColour(ColourValue(0.2f, 0.3f, 0.4f));
    mSource.setFog(FOG_LINEAR, ColourValue(0.5f, 0.6f, 0.7f), 0.01f, 10.0f, 90.0f);
    mGenerator.updateVertexObjectConstants(*parameters, mSource, definition);

    EXPECT_EQ(four(parameters, "TrackingVertexColor"), (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(four(parameters, "MaterialSpecular"), (std::vector<float>{0.1f, 0.2f, 0.3f, 32.0f}));
    EXPECT_EQ(four(parameters, "MaterialAmbient"), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(four(parameters, "GlobalAmbient"), (std::vector<float>{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(four(parameters, "FogParameters"), (std::vector<float>{3.0f, 0.01f, 10.0f, 90.0f}));
    EXPECT_EQ(four(parameters, "FogColor"), (std::vector<float>{0.5f, 0.6f, 0.7f, 1.0f}));
    const Matrix4& transform = mPass->getTextureUnitState(0)->getTextureTransform();
    const float* matrix = at(parameters, "TextureMatrix0");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(matrix[i], transform[i / 4][i % 4]) << i;
    EXPECT_NE(transform, Matrix4::IDENTITY);
}

TEST_F(ShaderDefinition, LightEnablesFollowTheListAndTheProgramsKinds)
{
    const FixedFuncState state = lights(2, 0, 0);
    GpuProgramParametersSharedPtr parameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), state).vertexSource);
    VertexDef definition;
    definition.resolveConstants(*parameters, state);
    // A stale flag from an earlier object is cleared.
    parameters->getFloatPointer(parameters->getConstantDefinition("PointLightsEnabled").physicalIndex)[1] = 1.0f;

    Light* point = addLight(Light::LT_POINT, Vector3(1, 2, 3));
    point->setDiffuseColour(0.5f, 0.25f, 1.0f);
    point->setAttenuation(100.0f, 1.0f, 0.5f, 0.25f);
    addLight(Light::LT_SPOTLIGHT, Vector3(4, 5, 6));
    mGenerator.updateVertexLightConstants(*parameters, mSource, definition);

    EXPECT_EQ(four(parameters, "PointLightsEnabled"), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(four(parameters, "PointLight0_Diffuse"), (std::vector<float>{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(four(parameters, "PointLight0_Ambient"), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(four(parameters, "PointLight0_Attenuation"), (std::vector<float>{1.0f, 0.5f, 0.25f, 100.0f}));
    const float* position = at(parameters, "PointLight0_Position");
    EXPECT_EQ(std::vector<float>(position, position + 3), (std::vector<float>{1, 2, 3}));
    // The second point light of the program stays untouched; the spot has no place.
    EXPECT_EQ(four(parameters, "PointLight1_Position"), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(ShaderDefinition, SixPointLightsSetBothEnableElements)
{
    const FixedFuncState state = lights(6, 0, 0);
    GpuProgramParametersSharedPtr parameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), state).vertexSource);
    VertexDef definition;
    definition.resolveConstants(*parameters, state);
    for (int i = 0; i < 7; ++i)
        addLight(i == 3 ? Light::LT_DIRECTIONAL : Light::LT_POINT, Vector3(float(i), 0, 0));
    mGenerator.updateVertexLightConstants(*parameters, mSource, definition);
    const float* flags = at(parameters, "PointLightsEnabled");
    EXPECT_EQ(std::vector<float>(flags, flags + 8), (std::vector<float>{1, 1, 1, 1, 1, 1, 0, 0}));
    // The sixth point light is the list's seventh entry.
    EXPECT_EQ(at(parameters, "PointLight5_Position")[0], 6.0f);

    // Without a light list every flag is off.
    AutoParamDataSource empty;
    mGenerator.updateVertexLightConstants(*parameters, empty, definition);
    EXPECT_EQ(std::vector<float>(flags, flags + 8), std::vector<float>(8, 0.0f));
}

TEST_F(ShaderDefinition, LocationsPastTheBufferAreNeverWritten)
{
    FixedFuncState state = lights(1, 0, 0);
    GpuProgramParametersSharedPtr parameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), state).vertexSource);
    VertexDef definition;
    definition.resolveConstants(*parameters, state);
    const std::int32_t size = std::int32_t(parameters->getFloatConstantList().size());
    // As a stored definition of another program might hold them.
    definition.locations[VertexDef::TRACKING_VERTEX_COLOR].firstFloat = size - 2;
    definition.locations[VertexDef::MATERIAL_DIFFUSE].firstFloat = -8;
    definition.pointLightDefs[0].diffuse.firstFloat = size;
    definition.locations[VertexDef::POINT_LIGHTS_ENABLED].elementCount = 1000;
    const std::vector<float> before = parameters->getFloatConstantList();

    mPass->setVertexColourTracking(TVC_AMBIENT);
    addLight(Light::LT_POINT, Vector3(1, 1, 1));
    mGenerator.updateVertexObjectConstants(*parameters, mSource, definition);
    mGenerator.updateVertexLightConstants(*parameters, mSource, definition);
    const std::vector<float>& after = parameters->getFloatConstantList();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[size - 2], before[size - 2]);
    EXPECT_EQ(after[size - 1], before[size - 1]);
    EXPECT_EQ(four(parameters, "PointLightsEnabled"), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(ShaderDefinition, PixelConstantsTakeTheBlendArgumentsAndTheStamp)
{
    FixedFuncState state;
    state.generalState.colourIdOutput = true;
    state.textureLayers = {layer(2)};
    std::string text = mGenerator.buildShaderSource("VS", "FP", lit(), state).pixelSource;
    text += "float4 SelectorColor;\n";
    GpuProgramParametersSharedPtr parameters = parametersOf(text);
    PixelDef definition;
    definition.resolveConstants(*parameters, state);
    TextureUnitState* unit = mPass->createTextureUnitState();
    unit->setColourOperationEx(LBX_BLEND_MANUAL, LBS_MANUAL, LBS_TEXTURE, ColourValue(0.1f, 0.2f, 0.3f, 0.4f),
                               ColourValue::White, 0.75f);
    unit->setAlphaOperation(LBX_BLEND_MANUAL, LBS_MANUAL, LBS_MANUAL, 0.5f, 0.25f, 0.125f);

    struct Stamped : public Renderable
    {
        const MaterialPtr& getMaterial() const override { static MaterialPtr none; return none; }
        void getRenderOperation(RenderOperation&) override {}
        void getWorldTransforms(Matrix4* xform) const override { *xform = Matrix4::IDENTITY; }
        Real getSquaredViewDepth(const Camera*) const override { return 0; }
        const LightList& getLights() const override { static LightList none; return none; }
    } renderable;
    renderable.setCustomParameter(FIXED_FUNC_COLOUR_ID_PARAMETER, Vector4(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1));
    mSource.setCurrentRenderable(&renderable);
    mGenerator.updatePixelObjectConstants(*parameters, mSource, definition);

    EXPECT_EQ(four(parameters, "ColorArg10"), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(four(parameters, "AlphaAndManualArgs0"), (std::vector<float>{0.5f, 0.25f, 0.75f, 0.125f}));
    EXPECT_EQ(four(parameters, "SelectorColor"), (std::vector<float>{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}));
}

TEST_F(ShaderDefinition, BonePaletteBecomesOgresWorldMatrixArray)
{
    VertexBufferDeclaration d = lit();
    d.skinned = true;
    d.boneCount = 30;
    d.weightsPerVertex = 2;
    const FixedFuncState state;
    GpuProgramParametersSharedPtr parameters =
        parametersOf(mGenerator.buildShaderSource("VS", "FP", d, state).vertexSource);
    VertexDef definition;
    definition.resolveConstants(*parameters, state);
    ASSERT_TRUE(definition.locations[VertexDef::LOCAL_BONE_MATRICES].isPresent());
    definition.registerAutoConstants(*parameters);
    const GpuProgramParameters::AutoConstantEntry* entry =
        parameters->findAutoConstantEntry("LocalBoneMatrices");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->paramType, GpuProgramParameters::ACT_WORLD_MATRIX_ARRAY_3x4);
    EXPECT_EQ(entry->elementCount, parameters->getConstantDefinition("LocalBoneMatrices").elementSize);

    // A palette the parameters lost is refused unless they let missing names pass.
    GpuProgramParametersSharedPtr other = parametersOf("float4x4 World;\n");
    EXPECT_THROW(definition.registerAutoConstants(*other), InvalidParametersException);
    other->setIgnoreMissingParams(true);
    EXPECT_NO_THROW(definition.registerAutoConstants(*other));
}

namespace
{
std::vector<std::uint8_t> saveDefinition(OgreObject& definition)
{
    DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream saving(data);
        definition.addToStream(saving, 1);
        EXPECT_TRUE(saving.saveSharedObjects());
        EXPECT_TRUE(saving.saveObjects());
    }
    std::vector<std::uint8_t> bytes(data->tell());
    data->seek(0);
    data->read(bytes.data(), bytes.size());
    return bytes;
}

OgreObject* loadDefinition(std::vector<std::uint8_t>& bytes)
{
    DataStreamPtr data(new Ext::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    Stream loading(data);
    bool loaded = false;
    try
    {
        loaded = loading.loadAll();
    }
    catch (const Ogre::Exception&)
    {
    }
    OgreObject* first = loaded ? loading.getBagObject(0) : nullptr;
    if (!first)
        loading.destroyLoadedObjects();
    return first;
}

struct Factories
{
    Factories()
    {
        OgreObject::registerOgreFactory(VertexDef::getStaticClassInfo(),
                                        new FixedFuncEmuShaderDefinitionFactory<VertexDef>);
        OgreObject::registerOgreFactory(PixelDef::getStaticClassInfo(),
                                        new FixedFuncEmuShaderDefinitionFactory<PixelDef>);
    }
    ~Factories()
    {
        OgreObject::destroyFactory(VertexDef::getStaticClassInfo());
        OgreObject::destroyFactory(PixelDef::getStaticClassInfo());
    }
};
} // namespace

TEST_F(ShaderDefinition, StoredFormRoundTripsAndRefusesLongCounts)
{
    Factories factories;
    const FixedFuncState state = lights(1, 2, 1);
    FixedFuncState layered = state;
    layered.textureLayers = {layer(2), layer(2)};
    VertexDef vertex;
    vertex.resolveConstants(*parametersOf(mGenerator.buildShaderSource("VS", "FP", lit(), layered).vertexSource),
                            layered);
    std::vector<std::uint8_t> bytes = saveDefinition(vertex);
    OgreObject* loaded = loadDefinition(bytes);
    ASSERT_NE(loaded, nullptr);
    const VertexDef* copy = VertexDef::castFrom(loaded);
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < VertexDef::CONSTANT_COUNT; ++i)
        EXPECT_TRUE(copy->locations[i] == vertex.locations[i]) << VertexDef::CONSTANT_NAMES[i];
    ASSERT_EQ(copy->directionalLightDefs.size(), 2u);
    EXPECT_TRUE(copy->directionalLightDefs[1].direction == vertex.directionalLightDefs[1].direction);
    ASSERT_EQ(copy->spotLightDefs.size(), 1u);
    EXPECT_TRUE(copy->spotLightDefs[0].spot == vertex.spotLightDefs[0].spot);
    EXPECT_EQ(copy->textureDefs.size(), 2u);
    OgreObject::destroyObject(loaded);

    // A pixel definition whose layer count claims more than the bytes hold.
    PixelDef pixel;
    pixel.textureDefs.resize(1);
    pixel.textureDefs[0].colorArg1.typeCode = 0x11223344;
    bytes = saveDefinition(pixel);
    const std::uint8_t marker[8] = {1, 0, 0, 0, 0x44, 0x33, 0x22, 0x11};
    auto found = std::search(bytes.begin(), bytes.end(), marker, marker + 8);
    ASSERT_NE(found, bytes.end());
    found[3] = 0x40;
    EXPECT_EQ(loadDefinition(bytes), nullptr);
}
