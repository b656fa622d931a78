#include "GeneratorTestSupport.h"

#include "engine/render/fixedfunc/HlslFixedFuncEmuShaderGenerator.h"

#include <gtest/gtest.h>

using namespace Ogre;
using FixedFuncTest::element;
using FixedFuncTest::layer;
using FixedFuncTest::occurrences;

namespace
{
FixedFuncShaderSource generate(const VertexBufferDeclaration& declaration, const FixedFuncState& state)
{
    return HlslFixedFuncEmuShaderGenerator().buildShaderSource("VS", "FP", declaration, state);
}

VertexBufferDeclaration positionNormal()
{
    VertexBufferDeclaration d;
    d.elements = {element(1, 2), element(4, 2)};
    return d;
}

FixedFuncState unlit()
{
    FixedFuncState s;
    s.generalState.lightingEnabled = false;
    s.generalState.fogEnabled = false;
    return s;
}

FixedFuncState withLights(int point, int directional, int spot)
{
    FixedFuncState s;
    s.generalState.fogEnabled = false;
    s.generalState.lightCounts[0] = static_cast<std::uint8_t>(point);
    s.generalState.lightCounts[1] = static_cast<std::uint8_t>(directional);
    s.generalState.lightCounts[2] = static_cast<std::uint8_t>(spot);
    return s;
}
} // namespace

TEST(HlslGenerator, UnlitPositionOnlyWritesTheWholeText)
{
    VertexBufferDeclaration d;
    d.elements = {element(1, 2)};
    const FixedFuncShaderSource source = generate(d, unlit());
    EXPECT_EQ(source.vertexSource,
              "struct VS_INPUT \n{\nfloat4 Position0 : POSITION0;\n };\n\n"
              "float4x4 World;\nfloat4x4 View;\nfloat4x4 Projection;\n"
              "float4 FogParameters;\nfloat4  FogColor;\nfloat4 GlobalAmbient;\nfloat4 TrackingVertexColor;\n"
              "float4 MaterialAmbient;\nfloat4 MaterialDiffuse;\nfloat4 MaterialSpecular;\nfloat4 MaterialEmissive;\n"
              "\nstruct VS_OUTPUT\n{\nfloat4 Pos : SV_POSITION;\nfloat4 Color : COLOR0;\nfloat4 ColorSpec : COLOR1;\n};\n"
              "\nVS_OUTPUT VS( VS_INPUT input )\n{\nVS_OUTPUT output = (VS_OUTPUT)0;\n"
              "float4 localPosition = input.Position0;\nfloat3 normal = float3(0.0, 0.0, 0.0);\n"
              "float4 worldPos = mul(localPosition, World);\nfloat4 cameraPos = mul(worldPos, View );\n"
              "output.Pos = mul(cameraPos, Projection );\n"
              "output.ColorSpec = float4(0.0, 0.0, 0.0, 0.0);\noutput.Color = float4(1,1,1,1);\n"
              "output.Color = saturate(output.Color);\nreturn output;\n}\n\n");
    EXPECT_EQ(source.pixelSource,
              "\nstruct PS_INPUT\n{\nfloat4 Pos : VPOS;\nfloat4 Color : COLOR0;\nfloat4 ColorSpec : COLOR1;\n};\n"
              "float4 FP( PS_INPUT input ) : COLOR\n{\nfloat4 finalColor = input.Color + input.ColorSpec;\n"
              "return finalColor;\n}\n");
    const std::int32_t counters[14] = {1, 0, 20, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(source.counters[i], counters[i]) << "counter " << i;
}

TEST(HlslGenerator, InputsNumberColoursTogetherAndRecordCoordinateTypes)
{
    VertexBufferDeclaration d;
    d.elements = {element(1, 2), element(4, 2), element(5, 4), element(6, 4), element(7, 1, 0), element(7, 1, 1)};
    const FixedFuncShaderSource source = generate(d, unlit());
    EXPECT_EQ(source.vertexSource.substr(0, source.vertexSource.find("float4x4 World")),
              "struct VS_INPUT \n{\nfloat4 Position0 : POSITION0;\nfloat3 Normal0 : NORMAL0;\n"
              "float4 DiffuseColor0 : COLOR0;\nfloat4 SpecularColor1 : COLOR1;\nfloat2 Texcoord0 : TEXCOORD0;\n"
              "float2 Texcoord1 : TEXCOORD1;\n };\n\n");
    EXPECT_EQ(source.vertexInputCount(), 6);

    VertexBufferDeclaration skin;
    skin.elements = {element(1, 2), element(2, 0), element(3, 9), element(2, 1, 1)};
    const std::string text = generate(skin, unlit()).vertexSource;
    EXPECT_NE(text.find("float1 BlendWeight0 : BLENDWEIGHT0;\nuint4 BlendIndices0 : BLENDINDICES0;\n"
                        "float2 BlendWeight1 : BLENDWEIGHT1;\n"),
              std::string::npos);
}

TEST(HlslGenerator, LightsWithoutANormalAreDeclaredButNotComputed)
{
    VertexBufferDeclaration d;
    d.elements = {element(1, 2)};
    const FixedFuncShaderSource source = generate(d, withLights(2, 0, 0));
    const std::string& text = source.vertexSource;
    EXPECT_EQ(occurrences(text, "float4 PointLightsEnabled[1];\n"), 1u);
    EXPECT_NE(text.find("float3 PointLight1_Position;\nfloat4 PointLight1_Ambient;\nfloat4 PointLight1_Diffuse;\n"
                        "float4 PointLight1_Specular;\nfloat4 PointLight1_Attenuation;\n\n"),
              std::string::npos);
    EXPECT_EQ(text.find("ViewIT"), std::string::npos);
    EXPECT_EQ(text.find("if(PointLightsEnabled"), std::string::npos);
    EXPECT_EQ(text.find("float3 N ="), std::string::npos);
    EXPECT_NE(text.find("output.Color = GlobalAmbient * ambient;\n"
                        "output.Color = float4(output.Color.xyz + emissive.xyz , diffuse.w);\n"),
              std::string::npos);
    EXPECT_EQ(source.vertexConstantCount(), 12 + 8 + 1 + 2 * 5);
}

TEST(HlslGenerator, FiveSpotsTestTheSecondEnableElement)
{
    const FixedFuncShaderSource source = generate(positionNormal(), withLights(0, 0, 5));
    const std::string& text = source.vertexSource;
    EXPECT_NE(text.find("float4 SpotLightsEnabled[2];\n"), std::string::npos);
    EXPECT_EQ(occurrences(text, "if(SpotLightsEnabled["), 5u);
    EXPECT_NE(text.find("if(SpotLightsEnabled[1][0] == 1)\n{\n  float3 PosDiff = SpotLight4_Position-(float3)mul("
                        "localPosition, World);\n"),
              std::string::npos);
    EXPECT_NE(text.find("if(SpotLightsEnabled[0][3] == 1)\n"), std::string::npos);
    EXPECT_NE(text.find("      fAttenSpot *= pow(saturate((rho - SpotLight4_Spot.y)/(SpotLight4_Spot.x - "
                        "SpotLight4_Spot.y)), SpotLight4_Spot.z);\n"),
              std::string::npos);
    EXPECT_NE(text.find("float4x4 ViewIT;\nfloat4x4 WorldViewIT;\n"), std::string::npos);
    EXPECT_EQ(source.vertexConstantCount(), 12 + 8 + 8 + 2 + 5 * 7);
}

TEST(HlslGenerator, PointAndDirectionalBlocks)
{
    const std::string text = generate(positionNormal(), withLights(1, 1, 0)).vertexSource;
    EXPECT_NE(text.find("if(PointLightsEnabled[0][0] == 1)\n{\n  float3 PosDiff = PointLight0_Position - "
                        "worldPos.xyz;\n  float3 L = mul(normalize(PosDiff), (float3x3)ViewIT);\n"
                        "  float NdotL = dot(N, L);\n  float4 Color = PointLight0_Ambient;\n  float4 ColorSpec = 0;\n"
                        "  float fAtten = 1.f;\n  if(NdotL >= 0.f)\n  {\n    //compute diffuse color\n"
                        "    Color += NdotL * PointLight0_Diffuse * diffuse;\n    //add specular component\n"
                        "    float3 H = normalize(L + V);   //half vector\n"
                        "    ColorSpec = pow(max(0, dot(H, N)), specular.w) * PointLight0_Specular * specular;\n"
                        "    float LD = length(PosDiff);\n    if(LD > PointLight0_Attenuation.w)\n    {\n"
                        "      fAtten = 0.f;\n    }\n    else\n    {\n      fAtten *= 1.f/(PointLight0_Attenuation.x + "
                        "PointLight0_Attenuation.y*LD + PointLight0_Attenuation.z*LD*LD);\n    }\n"
                        "    Color *= fAtten;\n    ColorSpec *= fAtten;\n    output.Color += Color;\n"
                        "    output.ColorSpec += ColorSpec;\n  }\n}\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("if(DirectionalLightsEnabled[0][0] == 1)\n{\n  float3 L = mul(-normalize("
                        "DirectionalLight0_Direction), (float3x3)ViewIT);\n  float NdotL = dot(N, L);\n"
                        "  float4 Color = DirectionalLight0_Ambient;\n  float4 ColorSpec = 0;\n  if(NdotL > 0.f)\n"),
              std::string::npos);
    // The point light comes before the directional one.
    EXPECT_LT(text.find("if(PointLightsEnabled"), text.find("if(DirectionalLightsEnabled"));
}

TEST(HlslGenerator, SkinningAddsThreeRegistersABone)
{
    VertexBufferDeclaration plain = positionNormal();
    plain.elements.push_back(element(2, 1));
    plain.elements.push_back(element(3, 9));
    VertexBufferDeclaration skinned(plain);
    skinned.skinned = true;
    skinned.boneCount = 30;
    skinned.weightsPerVertex = 2;
    const FixedFuncShaderSource a = generate(plain, unlit());
    const FixedFuncShaderSource b = generate(skinned, unlit());
    EXPECT_EQ(b.vertexConstantCount() - a.vertexConstantCount(), 90);
    EXPECT_NE(b.vertexSource.find("float4x3 LocalBoneMatrices[30];\n"), std::string::npos);
    EXPECT_NE(b.vertexSource.find(
                  "float3 normal = float3(0,0,0);\nfloat4 localPosition = float4(0,0,0,0);\n{\nfor(int i = 0; i < 2; "
                  "i++)\n{\n   localPosition += float4(mul(input.Position0 , LocalBoneMatrices[input.BlendIndices0[i]])"
                  ".xyz, 1.0) * input.BlendWeight0[i];\n   normal += mul(input.Normal0.xyz , (float3x3)"
                  "LocalBoneMatrices[input.BlendIndices0[i]]) * input.BlendWeight0[i];\n}\n}\nnormal = "
                  "normalize(normal);\n"),
              std::string::npos);
    EXPECT_EQ(a.vertexSource.find("LocalBoneMatrices"), std::string::npos);
}

TEST(HlslGenerator, ColourIdWithShadowEndsOnTheShadowColour)
{
    VertexBufferDeclaration d = positionNormal();
    d.shadowProjection = true;
    const float plane[4] = {0, 1, 0, 0};
    const float light[4] = {0.5f, 1, 0.2f, 0};
    std::copy(plane, plane + 4, d.shadowPlane);
    std::copy(light, light + 4, d.shadowLight);
    FixedFuncState s = unlit();
    s.generalState.colourIdOutput = true;
    const FixedFuncShaderSource source = generate(d, s);
    EXPECT_NE(source.vertexSource.find("float4x4 shadowMatrix ={-1,0,0,0,0.5,0,0.2,0,0,0,-1,0,0,0,0,-1};\n"
                                       "float4 worldPos = mul(localPosition, mul(World , shadowMatrix));\n"),
              std::string::npos);
    const std::string ending = "finalColor.xyz = ColourId.xyz;\nfinalColor.xyz = ShadowColor.xyz;\nreturn finalColor;\n}\n";
    ASSERT_GE(source.pixelSource.size(), ending.size());
    EXPECT_EQ(source.pixelSource.substr(source.pixelSource.size() - ending.size()), ending);
    EXPECT_NE(source.pixelSource.find("float4 ColourId;\nfloat4 ShadowColor;\n"), std::string::npos);
    EXPECT_EQ(source.pixelConstantCount(), 2);
}

TEST(HlslGenerator, Hlsl4WritesTheSameTextUnderItsOwnTargets)
{
    VertexBufferDeclaration d = positionNormal();
    d.elements.push_back(element(7, 1));
    FixedFuncState s = withLights(1, 1, 1);
    s.generalState.fogEnabled = true;
    s.textureLayers = {layer(2)};
    const HlslFixedFuncEmuShaderGenerator hlsl;
    const Hlsl4FixedFuncEmuShaderGenerator hlsl4;
    const FixedFuncShaderSource a = hlsl.buildShaderSource("VS", "FP", d, s);
    const FixedFuncShaderSource b = hlsl4.buildShaderSource("VS", "FP", d, s);
    EXPECT_EQ(a.vertexSource, b.vertexSource);
    EXPECT_EQ(a.pixelSource, b.pixelSource);
    EXPECT_EQ(hlsl.getName(), "hlsl");
    EXPECT_EQ(hlsl.getVertexProgramTarget(), "vs_2_0");
    EXPECT_EQ(hlsl.getFragmentProgramTarget(), "ps_2_0");
    EXPECT_EQ(hlsl4.getName(), "hlsl4");
    EXPECT_EQ(hlsl4.getLanguageName(), "hlsl");
    EXPECT_EQ(hlsl4.getVertexProgramTarget(), "vs_4_0");
    EXPECT_EQ(hlsl4.getFragmentProgramTarget(), "ps_4_0");
}

TEST(HlslGenerator, CoordinateMembersFollowTheSetTypeAndTheTextureType)
{
    struct Case
    {
        const char* what;
        std::int32_t textureType;
        std::uint8_t set;
        const char* member;
        const char* vertexLine;
        const char* sampling;
    };
    // Set 0 holds float2 coordinates, set 1 float3; set 3 has none.
    const Case cases[] = {
        {"missing set", 2, 3, "float1 Texcoord0 : TEXCOORD0;\n", "output.Texcoord0 = 0.0;\n",
         "float4 texColor = tex2D(Texture0, float2(input.Texcoord0, 0.0));\n"},
        {"cube, float2", 4, 0, "float3 Texcoord0 : TEXCOORD0;\n", "output.Texcoord0 = texCordWithMatrix.xy;\n",
         "float4 texColor = texCUBE(Texture0, input.Texcoord0);\n"},
        {"2D, float2", 2, 0, "float2 Texcoord0 : TEXCOORD0;\n",
         "texCordWithMatrix = mul(texCordWithMatrix, TextureMatrix0 );\n",
         "float4 texColor = tex2D(Texture0, input.Texcoord0);\n"},
        {"2D, float3", 2, 1, "float3 Texcoord0 : TEXCOORD0;\n", "output.Texcoord0 = input.Texcoord1;\n",
         "float4 texColor = tex2D(Texture0, input.Texcoord0.xy);\n"},
        {"1D, float3", 1, 1, "float3 Texcoord0 : TEXCOORD0;\n", "output.Texcoord0 = input.Texcoord1;\n",
         "float4 texColor = tex1D(Texture0, input.Texcoord0.x);\n"},
        {"volume, float2", 3, 0, "float2 Texcoord0 : TEXCOORD0;\n", "output.Texcoord0 = texCordWithMatrix.xy;\n",
         "float4 texColor = tex3D(Texture0, float3(input.Texcoord0.x, input.Texcoord0.y, 0.0));\n"},
    };
    VertexBufferDeclaration d = positionNormal();
    d.elements.push_back(element(7, 1, 0));
    d.elements.push_back(element(7, 2, 1));
    for (const Case& c : cases)
    {
        FixedFuncState s = unlit();
        s.textureLayers = {layer(c.textureType, c.set)};
        const FixedFuncShaderSource source = generate(d, s);
        EXPECT_NE(source.vertexSource.find(c.member), std::string::npos) << c.what;
        EXPECT_NE(source.pixelSource.find(std::string("float4 Pos : VPOS;\n") + c.member), std::string::npos) << c.what;
        EXPECT_NE(source.vertexSource.find(c.vertexLine), std::string::npos) << c.what;
        EXPECT_NE(source.pixelSource.find(c.sampling), std::string::npos) << c.what;
        EXPECT_EQ(source.samplerCount(), 1) << c.what;
        EXPECT_EQ(source.pixelConstantCount(), 3) << c.what;
    }
}

TEST(HlslGenerator, BlendOperationsAndSources)
{
    struct Case
    {
        std::int32_t operation;
        const char* colour;
        const char* alpha;
    };
    const Case cases[] = {
        {2, "finalColor.xyz = source1 * source2;\n", "finalColor.a = source1 * source2;\n"},
        {7, "finalColor.xyz = source1 + source2 - (source1 * source2);\n",
         "finalColor.a = source1 + source2 - (source1 * source2);\n"},
        {12, "finalColor.xyz = source1 * AlphaAndManualArgs0.z + source2 * (1.0 - AlphaAndManualArgs0.z);\n",
         "finalColor.a = source1 * AlphaAndManualArgs0.w + source2 * (1.0 - AlphaAndManualArgs0.w);\n"},
        {13, "finalColor.xyz = saturate(dot(source1 - 0.5, source2 - 0.5) * 4.0);\n",
         "finalColor.a = saturate(dot(source1 - 0.5, source2 - 0.5) * 4.0);\n"},
        {14, "finalColor.xyz = source1 * input.Color.xyz + source2 * (float3(1.0,1.0,1.0) - input.Color.xyz);\n",
         "finalColor.a = source1 * input.Color.a + source2 * (1.0 - input.Color.a);\n"},
    };
    VertexBufferDeclaration d = positionNormal();
    d.elements.push_back(element(7, 1));
    for (const Case& c : cases)
    {
        FixedFuncState s = unlit();
        TextureLayerState l = layer(2);
        l.colourBlend.operation = c.operation;
        l.colourBlend.source1 = 1;
        l.colourBlend.source2 = 4;
        l.alphaBlend.operation = c.operation;
        l.alphaBlend.source1 = 2;
        l.alphaBlend.source2 = 4;
        s.textureLayers = {l};
        const std::string text = generate(d, s).pixelSource;
        EXPECT_NE(text.find(std::string("{\nfloat3 source1 = texColor.xyz;\nfloat3 source2 = ColorArg20.xyz;\n") +
                            c.colour + "}\n{\nfloat source1 = input.Color.a;\nfloat source2 = AlphaAndManualArgs0.y;\n" +
                            c.alpha + "}\n"),
                  std::string::npos)
            << c.operation;
    }
    // Unknown operations and sources write nothing.
    FixedFuncState s = unlit();
    TextureLayerState l = layer(2);
    l.colourBlend.operation = 15;
    l.colourBlend.source1 = 5;
    s.textureLayers = {l};
    const std::string text = generate(d, s).pixelSource;
    EXPECT_NE(text.find("{\nfloat3 source2 = finalColor.xyz;\n}\n"), std::string::npos);
}

TEST(HlslGenerator, LitVertexColoursAndFog)
{
    VertexBufferDeclaration d = positionNormal();
    d.elements.push_back(element(5, 4));
    FixedFuncState s = withLights(0, 1, 0);
    s.generalState.fogEnabled = true;
    const std::string text = generate(d, s).vertexSource;
    EXPECT_NE(text.find("float4 ambient = lerp(MaterialAmbient , input.DiffuseColor0 , TrackingVertexColor.x);\n"
                        "float4 diffuse = lerp(MaterialDiffuse , input.DiffuseColor0 , TrackingVertexColor.y);\n"),
              std::string::npos);
    EXPECT_NE(text.find("float fogFactor = 1.0;\n"), std::string::npos);
    EXPECT_NE(text.find("#define E 2.71828"), std::string::npos);
    EXPECT_LT(text.find("if(FogParameters.x == 1)"), text.find("else if(FogParameters.x == 2)"));
    EXPECT_LT(text.find("else if(FogParameters.x == 2)"), text.find("else if(FogParameters.x == 3)"));
    const std::string ending = "output.Color.xyz = lerp(FogColor.xyz , output.Color.xyz , fogFactor);\n"
                               "return output;\n}\n\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);

    s.generalState.lightingEnabled = false;
    const std::string unlitText = generate(d, s).vertexSource;
    EXPECT_NE(unlitText.find("output.Color = input.DiffuseColor0;\n"), std::string::npos);
    EXPECT_EQ(unlitText.find("PointLightsEnabled"), std::string::npos);
    EXPECT_EQ(unlitText.find("DirectionalLightsEnabled"), std::string::npos);
}

TEST(HlslGenerator, GeneratedCoordinates)
{
    VertexBufferDeclaration d = positionNormal();
    d.elements.push_back(element(7, 1));
    struct Case
    {
        std::int32_t method;
        const char* line;
    };
    const Case cases[] = {
        {1, "output.Texcoord0 = mul(float4(r.x / m + 0.5, r.y / m + 0.5,0,1), TextureMatrix0 );\n"},
        {3, "{\n{\n   float4 worldNorm = mul(float4(normal, 0), World);\n"},
        {5, "output.Texcoord0.x = 0.5 + cameraPosNorm.x;\noutput.Texcoord0.y = 0.5 - cameraPosNorm.y;\n}\n}\n"},
        {6, "output.Pos = mul(cameraPos, Projection );\n{\n}\n"},
    };
    for (const Case& c : cases)
    {
        FixedFuncState s = unlit();
        s.textureLayers = {layer(2, 0, c.method)};
        EXPECT_NE(generate(d, s).vertexSource.find(c.line), std::string::npos) << c.method;
    }
}
