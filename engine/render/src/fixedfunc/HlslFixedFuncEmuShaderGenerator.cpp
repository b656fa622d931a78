#include "engine/render/fixedfunc/HlslFixedFuncEmuShaderGenerator.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"
#include "engine/render/fixedfunc/FixedFuncState.h"
#include "engine/render/fixedfunc/VertexBufferDeclaration.h"

#include <OgreAutoParamDataSource.h>
#include <OgreGpuProgramParams.h>
#include <OgreLight.h>
#include <OgrePass.h>
#include <OgreRenderable.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>
#include <OgreTextureUnitState.h>

#include <map>

namespace Ogre
{
namespace
{
using Decl = VertexBufferDeclaration;
using Src = FixedFuncShaderSource;

std::string num(long long value)
{
    return std::to_string(value);
}

const char* inputName(std::uint32_t semantic)
{
    switch (semantic)
    {
    case Decl::POSITION: return "Position";
    case Decl::BLEND_WEIGHTS: return "BlendWeight";
    case Decl::BLEND_INDICES: return "BlendIndices";
    case Decl::NORMAL: return "Normal";
    case Decl::DIFFUSE: return "DiffuseColor";
    case Decl::SPECULAR: return "SpecularColor";
    case Decl::TEXTURE_COORDINATES: return "Texcoord";
    case Decl::BINORMAL: return "Binormal";
    case Decl::TANGENT: return "Tangent";
    default: return "";
    }
}

const char* semanticName(std::uint32_t semantic)
{
    switch (semantic)
    {
    case Decl::POSITION: return "POSITION";
    case Decl::BLEND_WEIGHTS: return "BLENDWEIGHT";
    case Decl::BLEND_INDICES: return "BLENDINDICES";
    case Decl::NORMAL: return "NORMAL";
    case Decl::DIFFUSE:
    case Decl::SPECULAR: return "COLOR";
    case Decl::TEXTURE_COORDINATES: return "TEXCOORD";
    case Decl::BINORMAL: return "BINORMAL";
    case Decl::TANGENT: return "TANGENT";
    default: return "";
    }
}

const char* inputType(const VertexBufferElement& element)
{
    if (element.semantic == Decl::POSITION)
        return "float4";
    if (element.semantic == Decl::BLEND_WEIGHTS && element.type == 0)
        return "float1";
    switch (element.type)
    {
    case 0: return "float";
    case 1: return "float2";
    case 2: return "float3";
    case 5: return "short";
    case 6: return "short2";
    case 7: return "short3";
    case 8: return "short4";
    case 9: return "uint4";
    default: return "float4";
    }
}

// What the generation steps share.
struct Context
{
    const Decl& declaration;
    const FixedFuncState& state;
    std::map<std::uint8_t, std::uint32_t> texCoordTypes;
    bool hasNormal = false;
    bool hasDiffuse = false;
    int lights = 0;
    bool litNormal = false;
    std::uint16_t texCount = 0;

    Context(const Decl& d, const FixedFuncState& s) : declaration(d), state(s)
    {
        hasNormal = d.countSemantic(Decl::NORMAL) != 0;
        hasDiffuse = d.countSemantic(Decl::DIFFUSE) != 0;
        lights = s.generalState.getTotalLightCount();
        litNormal = s.generalState.lightingEnabled && lights > 0 && hasNormal;
        texCount = d.countSemantic(Decl::TEXTURE_COORDINATES);
        for (const VertexBufferElement& element : d.elements)
        {
            if (element.semantic == Decl::TEXTURE_COORDINATES)
                texCoordTypes[static_cast<std::uint8_t>(element.index & 0xFF)] = element.type;
        }
    }

    std::uint32_t typeOfSet(std::uint8_t set) const
    {
        auto found = texCoordTypes.find(set);
        return found == texCoordTypes.end() ? 0 : found->second;
    }
};

const char* const s_kindPrefix[3] = {"PointLight", "DirectionalLight", "SpotLight"};

std::string lightPrefix(int kind, int n)
{
    return std::string(s_kindPrefix[kind]) + num(n) + "_";
}

void writeVertexInputs(Context& c, std::string& out, Src& result)
{
    out += "struct VS_INPUT \n{\n";
    std::map<std::uint32_t, int> counters;
    for (const VertexBufferElement& element : c.declaration.elements)
    {
        const std::uint32_t counterKey = element.semantic == Decl::SPECULAR ? Decl::DIFFUSE : element.semantic;
        const int k = counters[counterKey]++;
        out += std::string(inputType(element)) + " " + inputName(element.semantic) + num(k) + " : " +
               semanticName(element.semantic) + num(k) + ";\n";
        ++result.counters[Src::VERTEX_INPUT_COUNT];
    }
    out += " };\n\n";
}

void writeVertexConstants(Context& c, std::string& out, Src& result)
{
    std::int32_t& registers = result.counters[Src::VERTEX_CONSTANT_COUNT];
    out += "float4x4 World;\n";
    out += "float4x4 View;\n";
    out += "float4x4 Projection;\n";
    registers += 12;
    if (c.litNormal)
    {
        out += "float4x4 ViewIT;\n";
        out += "float4x4 WorldViewIT;\n";
        registers += 8;
    }
    if (c.declaration.skinned)
    {
        out += "float4x3 LocalBoneMatrices[" + num(c.declaration.boneCount) + "];\n";
        registers += 3 * c.declaration.boneCount;
    }
    for (std::size_t i = 0; i < c.state.textureLayers.size(); ++i)
    {
        out += "float4x4 TextureMatrix" + num(i) + ";\n";
        registers += 4;
    }
    out += "float4 FogParameters;\n";
    out += "float4  FogColor;\n";
    out += "float4 GlobalAmbient;\n";
    out += "float4 TrackingVertexColor;\n";
    registers += 4;
    out += "float4 MaterialAmbient;\n";
    out += "float4 MaterialDiffuse;\n";
    out += "float4 MaterialSpecular;\n";
    out += "float4 MaterialEmissive;\n";
    registers += 4;
    if (!c.state.generalState.lightingEnabled || c.lights == 0)
        return;
    static const char* const enableNames[3] = {"PointLightsEnabled", "DirectionalLightsEnabled", "SpotLightsEnabled"};
    for (int kind = 0; kind < 3; ++kind)
    {
        const int count = c.state.generalState.lightCounts[kind];
        if (count == 0)
            continue;
        out += std::string("float4 ") + enableNames[kind] + "[" + num((count + 3) / 4) + "];\n";
        registers += (count + 3) / 4;
        for (int n = 0; n < count; ++n)
        {
            const std::string p = lightPrefix(kind, n);
            if (kind == 0)
            {
                out += "float3 " + p + "Position;\n";
                out += "float4 " + p + "Ambient;\n";
                out += "float4 " + p + "Diffuse;\n";
                out += "float4 " + p + "Specular;\n";
                out += "float4 " + p + "Attenuation;\n\n";
                registers += 5;
            }
            else if (kind == 1)
            {
                out += "float3 " + p + "Direction;\n";
                out += "float4 " + p + "Ambient;\n";
                out += "float4 " + p + "Diffuse;\n";
                out += "float4 " + p + "Specular;\n\n";
                registers += 4;
            }
            else
            {
                out += "float3 " + p + "Direction;\n";
                out += "float3 " + p + "Position;\n";
                out += "float4 " + p + "Ambient;\n";
                out += "float4 " + p + "Diffuse;\n";
                out += "float4 " + p + "Specular;\n";
                out += "float4 " + p + "Attenuation;\n";
                out += "float3 " + p + "Spot;\n\n";
                registers += 7;
            }
        }
    }
}

// The members both programs share; returns how many.
int writeInterpolated(Context& c, std::string& out)
{
    int members = 0;
    for (std::size_t i = 0; i < c.state.textureLayers.size(); ++i)
    {
        const TextureLayerState& layer = c.state.textureLayers[i];
        const std::uint32_t t = c.typeOfSet(layer.texCoordSet);
        const char* type = nullptr;
        if (t == 0)
            type = "float1";
        else if (t == 1)
            type = layer.textureType == 4 ? "float3" : "float2";
        else if (t == 2)
            type = "float3";
        if (!type)
            continue;
        out += std::string(type) + " Texcoord" + num(i) + " : TEXCOORD" + num(i) + ";\n";
        ++members;
    }
    out += "float4 Color : COLOR0;\n";
    out += "float4 ColorSpec : COLOR1;\n";
    return members + 2;
}

void writeTransform(Context& c, std::string& out)
{
    const Decl& d = c.declaration;
    if (d.skinned)
    {
        out += "float3 normal = float3(0,0,0);\n";
        out += "float4 localPosition = float4(0,0,0,0);\n{\nfor(int i = 0; i < " + num(d.weightsPerVertex) +
               "; i++)\n{\n   localPosition += float4(mul(input.Position0 , "
               "LocalBoneMatrices[input.BlendIndices0[i]]).xyz, 1.0) * input.BlendWeight0[i];\n";
        if (c.hasNormal)
            out += "   normal += mul(input.Normal0.xyz , (float3x3)LocalBoneMatrices[input.BlendIndices0[i]]) * "
                   "input.BlendWeight0[i];\n";
        out += "}\n}\n";
    }
    else
    {
        out += "float4 localPosition = input.Position0;\n";
        out += c.hasNormal ? "float3 normal = input.Normal0;\n" : "float3 normal = float3(0.0, 0.0, 0.0);\n";
    }
    if (c.hasNormal)
        out += "normal = normalize(normal);\n";

    if (d.shadowProjection)
    {
        const float* p = d.shadowPlane;
        const float* l = d.shadowLight;
        const float dot = p[0] * l[0] + p[1] * l[1] + p[2] * l[2] + p[3] * l[3];
        out += "float4x4 shadowMatrix ={";
        for (int r = 0; r < 4; ++r)
        {
            for (int col = 0; col < 4; ++col)
            {
                float entry = p[r] * l[col];
                if (r == col)
                    entry -= dot;
                if (r + col > 0)
                    out += ",";
                out += StringConverter::toString(Real(entry));
            }
        }
        out += "};\n";
        out += "float4 worldPos = mul(localPosition, mul(World , shadowMatrix));\n";
    }
    else
    {
        out += "float4 worldPos = mul(localPosition, World);\n";
    }
    out += "float4 cameraPos = mul(worldPos, View );\n";
    out += "output.Pos = mul(cameraPos, Projection );\n";
}

void writeTexCoords(Context& c, std::string& out)
{
    for (std::size_t index = 0; index < c.state.textureLayers.size(); ++index)
    {
        const TextureLayerState& layer = c.state.textureLayers[index];
        const std::string i = num(index);
        const std::string set = num(layer.texCoordSet);
        const std::uint32_t t = c.typeOfSet(layer.texCoordSet);
        out += "{\n";
        switch (layer.texCoordCalcMethod)
        {
        case 0:
            if (layer.texCoordSet < c.texCount)
            {
                if (t == 1)
                {
                    out += "float4 texCordWithMatrix = float4(input.Texcoord" + set + ".x, input.Texcoord" + set +
                           ".y, 0, 1);\n";
                    out += "texCordWithMatrix = mul(texCordWithMatrix, TextureMatrix" + i + " );\n";
                    out += "output.Texcoord" + i + " = texCordWithMatrix.xy;\n";
                }
                else if (t == 0 || t == 2)
                {
                    out += "output.Texcoord" + i + " = input.Texcoord" + set + ";\n";
                }
            }
            else if (t == 1)
                out += "output.Texcoord" + i + " = float2(0.0, 0.0);\n";
            else if (t == 2)
                out += "output.Texcoord" + i + " = float3(0.0, 0.0, 0.0);\n";
            else if (t == 0)
                out += "output.Texcoord" + i + " = 0.0;\n";
            break;
        case 1:
        case 2:
        case 4:
            out += "float3 u = normalize(cameraPos.xyz);\n";
            out += "float3 r = reflect(u, normal);\n";
            out += "float  m = 2.0 * sqrt(r.x * r.x + r.y * r.y + (r.z + 1.0) * (r.z + 1.0));\n";
            out += "output.Texcoord" + i + " = mul(float4(r.x / m + 0.5, r.y / m + 0.5,0,1), TextureMatrix" + i +
                   " );\n";
            break;
        case 3:
            out += "{\n";
            out += "   float4 worldNorm = mul(float4(normal, 0), World);\n";
            out += "   float3 viewNorm = worldPos.xyz - cameraPos.xyz;\n";
            out += "output.Texcoord" + i + " = reflect(viewNorm.xyz, worldNorm);\n";
            out += "}\n";
            break;
        case 5:
            if (t <= 2)
            {
                out += "{\n";
                out += "   float4 cameraPosNorm = normalize(cameraPos);\n";
                out += "output.Texcoord" + i + ".x = 0.5 + cameraPosNorm.x;\n";
                if (t != 0)
                    out += "output.Texcoord" + i + ".y = 0.5 - cameraPosNorm.y;\n";
                out += "}\n";
            }
            break;
        default:
            break;
        }
        out += "}\n";
    }
}

// The diffuse and specular lines the three kinds share.
void writeLitTerms(std::string& out, const std::string& p, const char* diffuseComment, const char* specularComment,
                   const char* halfVector)
{
    out += diffuseComment;
    out += "    Color += NdotL * " + p + "Diffuse * diffuse;\n";
    out += specularComment;
    out += halfVector;
    out += "    ColorSpec = pow(max(0, dot(H, N)), specular.w) * " + p + "Specular * specular;\n";
}

void writePointLight(std::string& out, const std::string& p)
{
    out += "  float3 PosDiff = " + p + "Position - worldPos.xyz;\n";
    out += "  float3 L = mul(normalize(PosDiff), (float3x3)ViewIT);\n";
    out += "  float NdotL = dot(N, L);\n";
    out += "  float4 Color = " + p + "Ambient;\n";
    out += "  float4 ColorSpec = 0;\n";
    out += "  float fAtten = 1.f;\n";
    out += "  if(NdotL >= 0.f)\n";
    out += "  {\n";
    writeLitTerms(out, p, "    //compute diffuse color\n", "    //add specular component\n",
                  "    float3 H = normalize(L + V);   //half vector\n");
    out += "    float LD = length(PosDiff);\n";
    out += "    if(LD > " + p + "Attenuation.w)\n";
    out += "    {\n";
    out += "      fAtten = 0.f;\n";
    out += "    }\n";
    out += "    else\n";
    out += "    {\n";
    out += "      fAtten *= 1.f/(" + p + "Attenuation.x + " + p + "Attenuation.y*LD + " + p +
           "Attenuation.z*LD*LD);\n";
    out += "    }\n";
    out += "    Color *= fAtten;\n";
    out += "    ColorSpec *= fAtten;\n";
    out += "    output.Color += Color;\n";
    out += "    output.ColorSpec += ColorSpec;\n";
    out += "  }\n";
}

void writeDirectionalLight(std::string& out, const std::string& p)
{
    out += "  float3 L = mul(-normalize(" + p + "Direction), (float3x3)ViewIT);\n";
    out += "  float NdotL = dot(N, L);\n";
    out += "  float4 Color = " + p + "Ambient;\n";
    out += "  float4 ColorSpec = 0;\n";
    out += "  if(NdotL > 0.f)\n";
    out += "  {\n";
    writeLitTerms(out, p, "    //compute diffuse color\n", "    //add specular component\n",
                  "    float3 H = normalize(L + V);   //half vector\n");
    out += "    output.Color += Color;\n";
    out += "    output.ColorSpec += ColorSpec;\n";
    out += "  }\n";
}

void writeSpotLight(std::string& out, const std::string& p)
{
    out += "  float3 PosDiff = " + p + "Position-(float3)mul(localPosition, World);\n";
    out += "   float3 L = mul(normalize(PosDiff), (float3x3)ViewIT);\n";
    out += "   float NdotL = dot(N, L);\n";
    out += "   float4 Color = " + p + "Ambient;\n";
    out += "   float4 ColorSpec = 0;\n";
    out += "   float fAttenSpot = 1.f;\n";
    out += "   if(NdotL >= 0.f)\n";
    out += "   {\n";
    writeLitTerms(out, p, "      //compute diffuse color\n", "      //add specular component\n",
                  "       float3 H = normalize(L + V);   //half vector\n");
    out += "      float LD = length(PosDiff);\n";
    out += "      {\n";
    out += "         fAttenSpot *= 1.f/(" + p + "Attenuation.x + " + p + "Attenuation.y*LD + " + p +
           "Attenuation.z*LD*LD);\n";
    out += "      }\n";
    out += "      //spot cone computation\n";
    out += "      float3 L2 = mul(-normalize(" + p + "Direction), (float3x3)ViewIT);\n";
    out += "      float rho = dot(L, L2);\n";
    out += "      fAttenSpot *= pow(saturate((rho - " + p + "Spot.y)/(" + p + "Spot.x - " + p + "Spot.y)), " + p +
           "Spot.z);\n";
    out += "      Color *= fAttenSpot;\n";
    out += "      ColorSpec *= fAttenSpot;\n";
    out += "    output.Color += Color;\n";
    out += "    output.ColorSpec += ColorSpec;\n";
    out += "   }\n";
}

void writeColour(Context& c, std::string& out)
{
    out += "output.ColorSpec = float4(0.0, 0.0, 0.0, 0.0);\n";
    const FixedFuncGeneralState& general = c.state.generalState;
    if (general.lightingEnabled)
    {
        if (c.hasDiffuse)
        {
            out += "float4 ambient = lerp(MaterialAmbient , input.DiffuseColor0 , TrackingVertexColor.x);\n";
            out += "float4 diffuse = lerp(MaterialDiffuse , input.DiffuseColor0 , TrackingVertexColor.y);\n";
            out += "float4 specular = lerp(MaterialSpecular , input.DiffuseColor0 , TrackingVertexColor.z);\n";
            out += "float4 emissive = lerp(MaterialEmissive , input.DiffuseColor0 , TrackingVertexColor.w);\n";
        }
        else
        {
            out += "float4 ambient = MaterialAmbient;\n";
            out += "float4 diffuse = MaterialDiffuse;\n";
            out += "float4 specular = MaterialSpecular;\n";
            out += "float4 emissive = MaterialEmissive;\n";
        }
        out += "output.Color = GlobalAmbient * ambient;\n";
        if (c.litNormal)
        {
            out += "float3 N = mul(normal, (float3x3)WorldViewIT);\n";
            out += "float3 V = -normalize(cameraPos);\n";
            static const char* const enableNames[3] = {"if(PointLightsEnabled[", "if(DirectionalLightsEnabled[",
                                                       "if(SpotLightsEnabled["};
            for (int kind = 0; kind < 3; ++kind)
            {
                for (int n = 0; n < general.lightCounts[kind]; ++n)
                {
                    out += std::string(enableNames[kind]) + num(n / 4) + "][" + num(n % 4) + "] == 1)\n";
                    out += "{\n";
                    const std::string p = lightPrefix(kind, n);
                    if (kind == 0)
                        writePointLight(out, p);
                    else if (kind == 1)
                        writeDirectionalLight(out, p);
                    else
                        writeSpotLight(out, p);
                    out += "}\n\n";
                }
            }
        }
        out += "output.Color = float4(output.Color.xyz + emissive.xyz , diffuse.w);\n";
    }
    else
    {
        out += c.hasDiffuse ? "output.Color = input.DiffuseColor0;\n" : "output.Color = float4(1,1,1,1);\n";
    }
    out += "output.Color = saturate(output.Color);\n";
}

void writeFog(std::string& out)
{
    out += "float fogFactor = 1.0;\n";
    out += "#define E 2.71828\n";
    out += "if(FogParameters.x != 0)\n";
    out += "{\n";
    out += "float dist = length(cameraPos.xyz);\n";
    out += "if(FogParameters.x == 1)\n";
    out += "{\n";
    out += "fogFactor = clamp(1 / pow(E, dist * FogParameters.y), 0, 1);\n";
    out += "}\n";
    out += "else if(FogParameters.x == 2)\n";
    out += "{\n";
    out += "fogFactor = clamp(1 / pow(E, dist * dist * FogParameters.y * FogParameters.y), 0, 1);\n";
    out += "}\n";
    out += "else if(FogParameters.x == 3)\n";
    out += "{\n";
    out += "fogFactor = clamp((FogParameters.w - dist) / (FogParameters.w - FogParameters.z), 0, 1);\n";
    out += "}\n";
    out += "}\n";
    out += "output.Color.xyz = lerp(FogColor.xyz , output.Color.xyz , fogFactor);\n";
}

std::string samplingLine(const TextureLayerState& layer, std::uint32_t t, const std::string& i)
{
    const std::string tex = "float4 texColor = ";
    switch (layer.textureType)
    {
    case 1:
        if (t == 0)
            return tex + "tex1D(Texture" + i + ", input.Texcoord" + i + ");\n";
        // Wider coordinates sample their first component.
        if (t == 1 || t == 2)
            return tex + "tex1D(Texture" + i + ", input.Texcoord" + i + ".x);\n";
        return "";
    case 2:
        if (t == 0)
            return tex + "tex2D(Texture" + i + ", float2(input.Texcoord" + i + ", 0.0));\n";
        if (t == 1)
            return tex + "tex2D(Texture" + i + ", input.Texcoord" + i + ");\n";
        if (t == 2)
            return tex + "tex2D(Texture" + i + ", input.Texcoord" + i + ".xy);\n";
        return "";
    case 3:
        if (t == 0)
            return tex + "tex3D(Texture" + i + ", float3(input.Texcoord" + i + ", 0.0, 0.0));\n";
        if (t == 1)
            return tex + "tex3D(Texture" + i + ", float3(input.Texcoord" + i + ".x, input.Texcoord" + i +
                   ".y, 0.0));\n";
        if (t == 2)
            return tex + "tex3D(Texture" + i + ", input.Texcoord" + i + ");\n";
        return "";
    case 4: return tex + "texCUBE(Texture" + i + ", input.Texcoord" + i + ");\n";
    default: return "";
    }
}

std::string colourSource(std::int32_t source, int which, const std::string& i)
{
    const std::string head = which == 1 ? "float3 source1 = " : "float3 source2 = ";
    switch (source)
    {
    case 0: return head + "finalColor.xyz;\n";
    case 1: return head + "texColor.xyz;\n";
    case 2: return head + "input.Color.xyz;\n";
    case 3: return head + "input.ColorSpec.xyz;\n";
    case 4: return head + (which == 1 ? "ColorArg1" : "ColorArg2") + i + ".xyz;\n";
    default: return "";
    }
}

std::string alphaSource(std::int32_t source, int which, const std::string& i)
{
    const std::string head = which == 1 ? "float source1 = " : "float source2 = ";
    switch (source)
    {
    case 0: return head + "finalColor.a;\n";
    case 1: return head + "texColor.a;\n";
    case 2: return head + "input.Color.a;\n";
    case 3: return head + "input.ColorSpec.a;\n";
    case 4: return head + "AlphaAndManualArgs" + i + (which == 1 ? ".x;\n" : ".y;\n");
    default: return "";
    }
}

std::string operationLine(std::int32_t operation, bool colour, const std::string& i)
{
    const std::string target = colour ? "finalColor.xyz = " : "finalColor.a = ";
    switch (operation)
    {
    case 0: return target + "source1;\n";
    case 1: return target + "source2;\n";
    case 2: return target + "source1 * source2;\n";
    case 3: return target + "source1 * source2 * 2.0;\n";
    case 4: return target + "source1 * source2 * 4.0;\n";
    case 5: return target + "source1 + source2;\n";
    case 6: return target + "source1 + source2 - 0.5;\n";
    case 7: return target + "source1 + source2 - (source1 * source2);\n";
    case 8: return target + "source1 - source2;\n";
    case 9: return target + "source1 * input.Color.w + source2 * (1.0 - input.Color.w);\n";
    case 10: return target + "source1 * texColor.w + source2 * (1.0 - texColor.w);\n";
    case 11: return target + "source1 * finalColor.w + source2 * (1.0 - finalColor.w);\n";
    case 12:
        return colour ? target + "source1 * AlphaAndManualArgs" + i + ".z + source2 * (1.0 - AlphaAndManualArgs" + i +
                            ".z);\n"
                      : target + "source1 * AlphaAndManualArgs" + i + ".w + source2 * (1.0 - AlphaAndManualArgs" +
                            i + ".w);\n";
    // The fixed-function dot product, its result in every channel.
    case 13: return target + "saturate(dot(source1 - 0.5, source2 - 0.5) * 4.0);\n";
    case 14:
        return colour ? target + "source1 * input.Color.xyz + source2 * (float3(1.0,1.0,1.0) - input.Color.xyz);\n"
                      : target + "source1 * input.Color.a + source2 * (1.0 - input.Color.a);\n";
    default: return "";
    }
}

void writePixelProgram(Context& c, const std::string& fragmentEntryName, const std::string& members, int memberCount,
                       Src& result)
{
    std::string& out = result.pixelSource;
    const std::vector<TextureLayerState>& layers = c.state.textureLayers;
    static const char* const samplers[5] = {nullptr, "sampler1D Texture", "sampler2D Texture", "sampler3D Texture",
                                            "samplerCUBE Texture"};
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        const std::int32_t type = layers[i].textureType;
        if (type < 1 || type > 4)
            continue;
        out += std::string(samplers[type]) + num(i) + " : register(s" + num(i) + ");\n";
        ++result.counters[Src::SAMPLER_COUNT];
    }
    out += "\nstruct PS_INPUT\n";
    out += "{\n";
    out += "float4 Pos : VPOS;\n";
    out += members;
    out += "};\n";
    result.counters[Src::PIXEL_INPUT_COUNT] = memberCount + 1;

    std::int32_t& registers = result.counters[Src::PIXEL_CONSTANT_COUNT];
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        out += "float4 ColorArg1" + num(i) + ";\n";
        out += "float4 ColorArg2" + num(i) + ";\n";
        out += "float4 AlphaAndManualArgs" + num(i) + ";\n";
        registers += 3;
    }
    if (c.state.generalState.colourIdOutput)
    {
        out += "float4 ColourId;\n";
        ++registers;
    }
    if (c.declaration.shadowProjection)
    {
        out += "float4 ShadowColor;\n";
        ++registers;
    }

    out += "float4 " + fragmentEntryName + "( PS_INPUT input ) : COLOR\n";
    out += "{\n";
    out += "float4 finalColor = input.Color + input.ColorSpec;\n";
    for (std::size_t index = 0; index < layers.size(); ++index)
    {
        const TextureLayerState& layer = layers[index];
        const std::string i = num(index);
        out += "{\n";
        out += samplingLine(layer, c.typeOfSet(layer.texCoordSet), i);
        out += "{\n";
        out += colourSource(layer.colourBlend.source1, 1, i);
        out += colourSource(layer.colourBlend.source2, 2, i);
        out += operationLine(layer.colourBlend.operation, true, i);
        out += "}\n";
        out += "{\n";
        out += alphaSource(layer.alphaBlend.source1, 1, i);
        out += alphaSource(layer.alphaBlend.source2, 2, i);
        out += operationLine(layer.alphaBlend.operation, false, i);
        out += "}\n";
        out += "}\n";
    }
    if (c.state.generalState.colourIdOutput)
        out += "finalColor.xyz = ColourId.xyz;\n";
    if (c.declaration.shadowProjection)
        out += "finalColor.xyz = ShadowColor.xyz;\n";
    out += "return finalColor;\n";
    out += "}\n";
}
} // namespace

HlslFixedFuncEmuShaderGenerator::HlslFixedFuncEmuShaderGenerator()
{
    mName = "hlsl";
    mLanguageName = "hlsl";
    mVertexProgramTarget = "vs_2_0";
    mFragmentProgramTarget = "ps_2_0";
}

FixedFuncShaderSource HlslFixedFuncEmuShaderGenerator::buildShaderSource(const std::string& vertexEntryName,
                                                                         const std::string& fragmentEntryName,
                                                                         const VertexBufferDeclaration& declaration,
                                                                         const FixedFuncState& state) const
{
    FixedFuncShaderSource result;
    Context c(declaration, state);
    std::string& out = result.vertexSource;

    writeVertexInputs(c, out, result);
    writeVertexConstants(c, out, result);

    std::string members;
    const int memberCount = writeInterpolated(c, members);
    out += "\nstruct VS_OUTPUT\n";
    out += "{\n";
    out += "float4 Pos : SV_POSITION;\n";
    out += members;
    out += "};\n";
    result.counters[Src::VERTEX_OUTPUT_COUNT] = memberCount + 1;

    out += "\nVS_OUTPUT " + vertexEntryName + "( VS_INPUT input )\n";
    out += "{\n";
    out += "VS_OUTPUT output = (VS_OUTPUT)0;\n";
    writeTransform(c, out);
    writeTexCoords(c, out);
    writeColour(c, out);
    if (state.generalState.fogEnabled)
        writeFog(out);
    out += "return output;\n}\n\n";

    writePixelProgram(c, fragmentEntryName, members, memberCount, result);
    return result;
}

Hlsl4FixedFuncEmuShaderGenerator::Hlsl4FixedFuncEmuShaderGenerator()
{
    mName = "hlsl4";
    mVertexProgramTarget = "vs_4_0";
    mFragmentProgramTarget = "ps_4_0";
}

FixedFuncShaderSource Hlsl4FixedFuncEmuShaderGenerator::buildShaderSource(const std::string& vertexEntryName,
                                                                          const std::string& fragmentEntryName,
                                                                          const VertexBufferDeclaration& declaration,
                                                                          const FixedFuncState& state) const
{
    return HlslFixedFuncEmuShaderGenerator::buildShaderSource(vertexEntryName, fragmentEntryName, declaration, state);
}

namespace
{
using VertexDef = HlslFixedFuncEmuVertexShaderDefinition;

// The scene manager the data source works for, which it keeps to itself.
struct SourceAccess : AutoParamDataSource
{
    static const SceneManager* sceneManager(const AutoParamDataSource& source)
    {
        return source.*(&SourceAccess::mCurrentSceneManager);
    }
    static const LightList* lights(const AutoParamDataSource& source)
    {
        return source.*(&SourceAccess::mCurrentLightList);
    }
};

void put(GpuProgramParameters& parameters, const FixedFuncConstantLocation& location, const Matrix4& matrix)
{
    location.write(parameters, matrix[0], 16);
}

void put(GpuProgramParameters& parameters, const FixedFuncConstantLocation& location, const ColourValue& colour)
{
    location.write(parameters, colour.ptr(), 4);
}

void put(GpuProgramParameters& parameters, const FixedFuncConstantLocation& location, float x, float y, float z,
         float w)
{
    const float values[4] = {x, y, z, w};
    location.write(parameters, values, 4);
}

FogMode fogModeOf(const AutoParamDataSource& source)
{
    const Pass* pass = source.getCurrentPass();
    if (pass && pass->getFogOverride())
        return pass->getFogMode();
    const SceneManager* scene = SourceAccess::sceneManager(source);
    return scene ? scene->getFogMode() : FOG_NONE;
}

// Zeroes a present enable array and answers how many flags it holds.
std::size_t clearEnables(GpuProgramParameters& parameters, const FixedFuncConstantLocation& location)
{
    if (!location.isPresent() || location.floatsPerElement <= 0 || location.elementCount <= 0)
        return 0;
    const std::size_t capacity =
        static_cast<std::size_t>(location.floatsPerElement) * static_cast<std::size_t>(location.elementCount);
    if (!location.fits(parameters, capacity))
        return 0;
    float* first = parameters.getFloatPointer(static_cast<std::size_t>(location.firstFloat));
    std::fill(first, first + capacity, 0.0f);
    return capacity;
}

void enable(GpuProgramParameters& parameters, const FixedFuncConstantLocation& location, std::size_t k)
{
    parameters.getFloatPointer(static_cast<std::size_t>(location.firstFloat))[k] = 1.0f;
}
} // namespace

void HlslFixedFuncEmuShaderGenerator::updateVertexObjectConstants(GpuProgramParameters& parameters,
                                                                  const AutoParamDataSource& source,
                                                                  const HlslFixedFuncEmuVertexShaderDefinition& d) const
{
    const FixedFuncConstantLocation* at = d.locations;
    // The data source computes its matrices from the current renderable and camera.
    const bool hasObject = source.getCurrentRenderable() != nullptr;
    const bool hasCamera = source.getCurrentCamera() != nullptr;
    if (hasObject && at[VertexDef::WORLD].isPresent())
        put(parameters, at[VertexDef::WORLD], Matrix4(source.getWorldMatrix()));
    if (hasCamera && at[VertexDef::VIEW].isPresent())
        put(parameters, at[VertexDef::VIEW], Matrix4(source.getViewMatrix()));
    if (hasCamera && at[VertexDef::PROJECTION].isPresent())
        put(parameters, at[VertexDef::PROJECTION], source.getProjectionMatrix());
    if (hasCamera && at[VertexDef::VIEW_IT].isPresent())
        put(parameters, at[VertexDef::VIEW_IT], source.getInverseTransposeViewMatrix());
    if (hasObject && hasCamera && at[VertexDef::WORLD_VIEW_IT].isPresent())
        put(parameters, at[VertexDef::WORLD_VIEW_IT], source.getInverseTransposeWorldViewMatrix());
    put(parameters, at[VertexDef::GLOBAL_AMBIENT], source.getAmbientLightColour());

    const Pass* pass = source.getCurrentPass();
    if (pass)
    {
        put(parameters, at[VertexDef::MATERIAL_AMBIENT], pass->getAmbient());
        put(parameters, at[VertexDef::MATERIAL_DIFFUSE], pass->getDiffuse());
        const ColourValue& specular = pass->getSpecular();
        put(parameters, at[VertexDef::MATERIAL_SPECULAR], specular.r, specular.g, specular.b, pass->getShininess());
        put(parameters, at[VertexDef::MATERIAL_EMISSIVE], pass->getSelfIllumination());
        const TrackVertexColourType tracking = pass->getVertexColourTracking();
        put(parameters, at[VertexDef::TRACKING_VERTEX_COLOR], (tracking & TVC_AMBIENT) ? 1.0f : 0.0f,
            (tracking & TVC_DIFFUSE) ? 1.0f : 0.0f, (tracking & TVC_SPECULAR) ? 1.0f : 0.0f,
            (tracking & TVC_EMISSIVE) ? 1.0f : 0.0f);
    }

    const Vector4f& fog = source.getFogParams();
    put(parameters, at[VertexDef::FOG_PARAMETERS], static_cast<float>(fogModeOf(source)), fog[0], fog[1], fog[2]);
    put(parameters, at[VertexDef::FOG_COLOR], source.getFogColour());

    if (pass)
    {
        const std::size_t units = std::min<std::size_t>(pass->getNumTextureUnitStates(), d.textureDefs.size());
        for (std::size_t i = 0; i < units; ++i)
            put(parameters, d.textureDefs[i].matrix, pass->getTextureUnitState(i)->getTextureTransform());
    }
}

void HlslFixedFuncEmuShaderGenerator::updatePixelObjectConstants(GpuProgramParameters& parameters,
                                                                 const AutoParamDataSource& source,
                                                                 const HlslFixedFuncEmuPixelShaderDefinition& d) const
{
    const Renderable* renderable = source.getCurrentRenderable();
    if (d.selectorColor.isPresent() && renderable && renderable->hasCustomParameter(FIXED_FUNC_COLOUR_ID_PARAMETER))
    {
        const Vector4& colour = renderable->getCustomParameter(FIXED_FUNC_COLOUR_ID_PARAMETER);
        put(parameters, d.selectorColor, colour.x, colour.y, colour.z, colour.w);
    }
    const Pass* pass = source.getCurrentPass();
    if (!pass)
        return;
    const std::size_t units = std::min<std::size_t>(pass->getNumTextureUnitStates(), d.textureDefs.size());
    for (std::size_t i = 0; i < units; ++i)
    {
        const TextureUnitState* unit = pass->getTextureUnitState(i);
        const LayerBlendModeEx& colour = unit->getColourBlendMode();
        const LayerBlendModeEx& alpha = unit->getAlphaBlendMode();
        put(parameters, d.textureDefs[i].colorArg1, colour.colourArg1);
        put(parameters, d.textureDefs[i].colorArg2, colour.colourArg2);
        put(parameters, d.textureDefs[i].alphaAndManualArgs, alpha.alphaArg1, alpha.alphaArg2, colour.factor,
            alpha.factor);
    }
}

void HlslFixedFuncEmuShaderGenerator::updateVertexLightConstants(GpuProgramParameters& parameters,
                                                                 const AutoParamDataSource& source,
                                                                 const HlslFixedFuncEmuVertexShaderDefinition& d) const
{
    const FixedFuncConstantLocation& pointEnables = d.locations[VertexDef::POINT_LIGHTS_ENABLED];
    const FixedFuncConstantLocation& directionalEnables = d.locations[VertexDef::DIRECTIONAL_LIGHTS_ENABLED];
    const FixedFuncConstantLocation& spotEnables = d.locations[VertexDef::SPOT_LIGHTS_ENABLED];
    const std::size_t capacity[3] = {clearEnables(parameters, pointEnables),
                                     clearEnables(parameters, directionalEnables),
                                     clearEnables(parameters, spotEnables)};
    const LightList* lights = SourceAccess::lights(source);
    if (!lights)
        return;
    const std::size_t defined[3] = {d.pointLightDefs.size(), d.directionalLightDefs.size(), d.spotLightDefs.size()};
    std::size_t seen[3] = {0, 0, 0};
    for (const Light* each : *lights)
    {
        if (!each)
            continue;
        const Light& light = *each;
        int kind = 0;
        switch (light.getType())
        {
        case Light::LT_POINT: kind = 0; break;
        case Light::LT_DIRECTIONAL: kind = 1; break;
        case Light::LT_SPOTLIGHT: kind = 2; break;
        default: continue;
        }
        const std::size_t k = seen[kind]++;
        if (k >= capacity[kind] || k >= defined[kind])
            continue;
        const ColourValue& diffuse = light.getDiffuseColour();
        const ColourValue& specular = light.getSpecularColour();
        const Vector3 position = light.getDerivedPosition();
        const Vector3 direction = light.getDerivedDirection();
        if (kind == 0)
        {
            enable(parameters, pointEnables, k);
            const VertexDef::PointLightDef& def = d.pointLightDefs[k];
            put(parameters, def.ambient, 0, 0, 0, 1);
            put(parameters, def.diffuse, diffuse);
            put(parameters, def.specular, specular);
            put(parameters, def.position, position.x, position.y, position.z, 1);
            put(parameters, def.attenuation, light.getAttenuationConstant(), light.getAttenuationLinear(),
                light.getAttenuationQuadric(), light.getAttenuationRange());
        }
        else if (kind == 1)
        {
            enable(parameters, directionalEnables, k);
            const VertexDef::DirectionalLightDef& def = d.directionalLightDefs[k];
            put(parameters, def.ambient, 0, 0, 0, 1);
            put(parameters, def.diffuse, diffuse);
            put(parameters, def.specular, specular);
            put(parameters, def.direction, direction.x, direction.y, direction.z, 0);
        }
        else
        {
            enable(parameters, spotEnables, k);
            const VertexDef::SpotLightDef& def = d.spotLightDefs[k];
            put(parameters, def.ambient, 0, 0, 0, 1);
            put(parameters, def.diffuse, diffuse);
            put(parameters, def.specular, specular);
            put(parameters, def.direction, direction.x, direction.y, direction.z, 0);
            put(parameters, def.position, position.x, position.y, position.z, 1);
            put(parameters, def.attenuation, light.getAttenuationConstant(), light.getAttenuationLinear(),
                light.getAttenuationQuadric(), 0);
            put(parameters, def.spot, Math::Cos(light.getSpotlightInnerAngle().valueRadians() * 0.5f),
                Math::Cos(light.getSpotlightOuterAngle().valueRadians() * 0.5f), light.getSpotlightFalloff(), 0);
        }
    }
}

void HlslFixedFuncEmuShaderGenerator::updatePixelLightConstants(GpuProgramParameters&, const AutoParamDataSource&,
                                                                const HlslFixedFuncEmuPixelShaderDefinition&) const
{
}
} // namespace Ogre
