#include "engine/render/material/PassAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ByteProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/reflect/RenderTables.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>

namespace Ogre
{
namespace Ext
{
namespace
{
using Builder = RenderPropertySetBuilder<PassAdapter>;
using A = PassAdapter;

// The usages OGRE keeps without a type of their own are set through its older calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void setShadowCasterVertex(Pass& pass, const String& name)
{
    pass.setShadowCasterVertexProgram(name);
}
void setShadowReceiverVertex(Pass& pass, const String& name)
{
    pass.setShadowReceiverVertexProgram(name);
}
void setShadowReceiverFragment(Pass& pass, const String& name)
{
    pass.setShadowReceiverFragmentProgram(name);
}
#pragma GCC diagnostic pop

OgreObject* parametersObject(const GpuProgramParametersSharedPtr& parameters)
{
    GpuProgramParametersAdapter* adapter = GpuProgramParametersAdapter::of(parameters);
    return adapter ? adapter->getDynamicObjectAsObject() : nullptr;
}


void setFog(Pass& p, bool overrideFog, std::int32_t mode, const ColourValue& colour, Real density, Real start,
            Real end)
{
    p.setFog(overrideFog, static_cast<FogMode>(mode), colour, density, start, end);
}

void setTracking(Pass& p, std::uint32_t bit, bool on)
{
    const TrackVertexColourType mask = p.getVertexColourTracking();
    p.setVertexColourTracking(on ? (mask | bit) : (mask & ~bit));
}

void setWrite(Pass& p, int channel, bool on)
{
    bool rgba[4];
    p.getColourWriteEnabled(rgba[0], rgba[1], rgba[2], rgba[3]);
    rgba[channel] = on;
    p.setColourWriteEnabled(rgba[0], rgba[1], rgba[2], rgba[3]);
}

bool getWrite(const Pass& p, int channel)
{
    bool rgba[4];
    p.getColourWriteEnabled(rgba[0], rgba[1], rgba[2], rgba[3]);
    return rgba[channel];
}

// One program usage: its name accessors and its parameters getter.
template <class GetName, class SetName, class GetParams, class Has>
void addProgram(Builder& builder, const char* key, const char* parametersKey, const std::string& description,
                GetName getName, SetName setName, GetParams getParams, Has has)
{
    builder.value<NameProperty, TOgreName>(
        key, description, [getName](A& a) { return RenderObjectAdapter::toName(getName(a.getPass())); },
        [setName](A& a, const TOgreName& name) {
            setName(a.getPass(), RenderObjectAdapter::fromName(name));
            a.notifyNeedsRecompile();
        });
    builder.object(parametersKey, parametersKey, [getParams, has](A& a) -> OgreObject* {
        if (!has(a.getPass()))
            return nullptr;
        return parametersObject(getParams(a.getPass()));
    });
}
} // namespace

PassAdapter::PassAdapter(Pass* pass) : RenderObjectAdapter(pass)
{
}

PassAdapter::~PassAdapter() = default;

PassAdapter* PassAdapter::of(Pass* pass)
{
    if (!pass)
        return nullptr;
    Technique* technique = pass->getParent();
    const void* group = MaterialAdapter::groupOf(technique ? technique->getParent() : nullptr, pass);
    auto* adapter = static_cast<PassAdapter*>(AdapterTable::obtain(pass, group, [pass] { return new PassAdapter(pass); }));
    adapter->refreshChildren();
    return adapter;
}

PropertySet* PassAdapter::getPropertySet() const
{
    return OgreObject::getPropertySet();
}

void PassAdapter::refreshChildren()
{
    mUnits.clear();
    for (TextureUnitState* unit : getPass().getTextureUnitStates())
        mUnits.push_back(TextureUnitStateAdapter::of(unit));
}

void PassAdapter::discardUnadopted()
{
    std::vector<OgreObject*> staged;
    for (OgreObject* object : mUnits)
    {
        auto* unit = TextureUnitStateAdapter::castFrom(object);
        if (unit && unit->getUnit().getParent() != &getPass())
            staged.push_back(object);
    }
    mUnits.clear();
    for (OgreObject* object : staged)
        destroyObject(object);
}

void PassAdapter::unitsChanged()
{
    Pass& pass = getPass();
    // Units made by the factory are adopted; the property already destroyed those that
    // left the list.
    for (OgreObject* object : mUnits)
    {
        auto* unit = TextureUnitStateAdapter::castFrom(object);
        if (unit && unit->getUnit().getParent() != &pass)
            unit->adoptInto(pass);
    }
    mHashDirty = true;
    notifyNeedsRecompile();
    mHashDirty = true;
    refreshChildren();
}

void PassAdapter::setHashFunction(std::int32_t function)
{
    if (function == MIN_TEXTURE_CHANGE || function == MIN_GPU_PROGRAM_CHANGE)
        mHashFunction = function;
}

void PassAdapter::recalculateHash()
{
    Pass::HashFunc* function = Pass::getBuiltinHashFunction(static_cast<Pass::BuiltinHashFunction>(mHashFunction));
    mHash = (*function)(&getPass());
    mHashDirty = false;
}

void PassAdapter::setIndex(std::uint16_t index)
{
    if (getPass().getIndex() == index)
        return;
    getPass()._notifyIndex(index);
    mHashDirty = true;
}

void PassAdapter::notifyNeedsRecompile()
{
    if (Technique* technique = getPass().getParent())
    {
        if (technique->getParent())
            technique->_notifyNeedsRecompile();
    }
}

void PassAdapter::createPropertySet()
{
    Builder b("Pass", "OgreObject");
    b.children(&A::mUnits, TextureUnitStateAdapter::getStaticClassInfo(), "TextureUnitStates",
               "一个渲染通道中包含多个纹理单元，每个纹理单元间可以设置相互的混合方式，多个纹理单元最终混合成一个渲染通道，这个渲染通道最终渲染到场景中。",
               &A::unitsChanged);
    b.value<NameProperty, TOgreName>("Name", "渲染通道的名字", [](A& a) { return RenderObjectAdapter::toName(a.getPass().getName()); },
                                     [](A& a, const TOgreName& n) { a.getPass().setName(RenderObjectAdapter::fromName(n)); });
    struct Colour
    {
        const char* key;
        const char* description;
        ColourValue (*get)(const Pass&);
        void (*set)(Pass&, const ColourValue&);
        const char* trackKey;
        std::uint32_t trackBit;
    };
    const Colour colours[] = {
        {"Ambient", "环境光颜色", [](const Pass& p) { return p.getAmbient(); },
         [](Pass& p, const ColourValue& c) { p.setAmbient(c); }, "TVC_AMBIENT", TVC_AMBIENT},
        {"Diffuse", "漫反射颜色", [](const Pass& p) { return p.getDiffuse(); },
         [](Pass& p, const ColourValue& c) { p.setDiffuse(c); }, "TVC_DIFFUSE", TVC_DIFFUSE},
        {"Specular", "镜面反射颜色", [](const Pass& p) { return p.getSpecular(); },
         [](Pass& p, const ColourValue& c) { p.setSpecular(c); }, "TVC_SPECULAR", TVC_SPECULAR},
    };
    for (const Colour& c : colours)
    {
        auto get = c.get;
        auto set = c.set;
        const std::uint32_t bit = c.trackBit;
        b.value<ColourProperty, ColourValue>(c.key, c.description, [get](A& a) { return get(a.getPass()); },
                                             [set](A& a, const ColourValue& v) { set(a.getPass(), v); });
        b.value<BoolProperty, bool>(c.trackKey, "使用顶点颜色",
                                    [bit](A& a) { return (a.getPass().getVertexColourTracking() & bit) != 0; },
                                    [bit](A& a, const bool& on) { setTracking(a.getPass(), bit, on); });
    }
    b.value<RealProperty, float>("Shininess", "镜面反射强度", [](A& a) { return a.getPass().getShininess(); },
                                 [](A& a, const float& v) { a.getPass().setShininess(v); });
    b.value<ColourProperty, ColourValue>("Emissive", "自发光颜色", [](A& a) { return a.getPass().getSelfIllumination(); },
                                         [](A& a, const ColourValue& v) { a.getPass().setSelfIllumination(v); });
    b.value<BoolProperty, bool>("TVC_EMISSIVE", "使用顶点颜色",
                                [](A& a) { return (a.getPass().getVertexColourTracking() & TVC_EMISSIVE) != 0; },
                                [](A& a, const bool& on) { setTracking(a.getPass(), TVC_EMISSIVE, on); });
    b.table("SourceBlendFactor", RenderTables::BLEND_DESCRIPTION, RenderTables::blendFactors(),
            [](A& a) { return std::int32_t(a.getPass().getSourceBlendFactor()); },
            [](A& a, const std::int32_t& v) {
                a.getPass().setSceneBlending(SceneBlendFactor(v), a.getPass().getDestBlendFactor());
            });
    b.table("DestBlendFactor", RenderTables::BLEND_DESCRIPTION, RenderTables::blendFactors(),
            [](A& a) { return std::int32_t(a.getPass().getDestBlendFactor()); },
            [](A& a, const std::int32_t& v) {
                a.getPass().setSceneBlending(a.getPass().getSourceBlendFactor(), SceneBlendFactor(v));
            });
    b.value<BoolProperty, bool>("DepthCheck", "深度检测", [](A& a) { return a.getPass().getDepthCheckEnabled(); },
                                [](A& a, const bool& v) { a.getPass().setDepthCheckEnabled(v); });
    b.value<BoolProperty, bool>("DepthWrite", "深度写入", [](A& a) { return a.getPass().getDepthWriteEnabled(); },
                                [](A& a, const bool& v) { a.getPass().setDepthWriteEnabled(v); });
    b.table("DepthFunction", "深度比较函数", RenderTables::compareFunctions(),
            [](A& a) { return std::int32_t(a.getPass().getDepthFunction()); },
            [](A& a, const std::int32_t& v) { a.getPass().setDepthFunction(CompareFunction(v)); });
    b.value<RealProperty, float>("DepthBias", "深度偏移", [](A& a) { return a.getPass().getDepthBiasConstant(); },
                                 [](A& a, const float& v) {
                                     a.getPass().setDepthBias(v, a.getPass().getDepthBiasSlopeScale());
                                 });
    b.value<RealProperty, float>("DepthBiasSlopeScale", "深度偏移斜率",
                                 [](A& a) { return a.getPass().getDepthBiasSlopeScale(); },
                                 [](A& a, const float& v) {
                                     a.getPass().setDepthBias(a.getPass().getDepthBiasConstant(), v);
                                 });
    const char* const writes[] = {"R Write", "G Write", "B Write", "A Write"};
    const char* const writeTexts[] = {"写入红色", "写入绿色", "写入蓝色", "写入Alpha"};
    for (int channel = 0; channel < 4; ++channel)
    {
        b.value<BoolProperty, bool>(writes[channel], writeTexts[channel],
                                    [channel](A& a) { return getWrite(a.getPass(), channel); },
                                    [channel](A& a, const bool& on) { setWrite(a.getPass(), channel, on); });
    }
    b.table("AlphaRejectFunc", "AlphaTest比较函数", RenderTables::compareFunctions(),
            [](A& a) { return std::int32_t(a.getPass().getAlphaRejectFunction()); },
            [](A& a, const std::int32_t& v) { a.getPass().setAlphaRejectFunction(CompareFunction(v)); });
    b.value<ByteProperty, char>("AlphaRejectVal", " AlphaTest值，取值是0~255之间的任意数",
                                [](A& a) { return char(a.getPass().getAlphaRejectValue()); },
                                [](A& a, const char& v) { a.getPass().setAlphaRejectValue(static_cast<unsigned char>(v)); });
    b.table("CullMode", "设置此渲染通路的硬件裁剪模式。", RenderTables::cullModes(),
            [](A& a) { return std::int32_t(a.getPass().getCullingMode()); },
            [](A& a, const std::int32_t& v) { a.getPass().setCullingMode(CullingMode(v)); });
    b.table("ManualCullMode",
            "设置此渲染通路的软件裁剪模式。在某些情形下，引擎也会在将几何体送往硬件渲染前进行软件裁剪。但我们现在没用到",
            RenderTables::manualCullModes(), [](A& a) { return std::int32_t(a.getPass().getManualCullingMode()); },
            [](A& a, const std::int32_t& v) { a.getPass().setManualCullingMode(ManualCullingMode(v)); });
    b.value<BoolProperty, bool>("EnableLight", "是否打开光照", [](A& a) { return a.getPass().getLightingEnabled(); },
                                [](A& a, const bool& v) { a.getPass().setLightingEnabled(v); });
    b.value<ShortProperty, short>("MaxSimultaneousLights", "最多同时起作用的光源数",
                                  [](A& a) { return short(a.getPass().getMaxSimultaneousLights()); },
                                  [](A& a, const short& v) { a.getPass().setMaxSimultaneousLights(std::uint16_t(v)); });
    b.value<ShortProperty, short>("StartLight", "起始光源", [](A& a) { return short(a.getPass().getStartLight()); },
                                  [](A& a, const short& v) { a.getPass().setStartLight(std::uint16_t(v)); });
    b.value<BoolProperty, bool>("IterateLight", "逐光源迭代", [](A& a) { return a.getPass().getIteratePerLight(); },
                                [](A& a, const bool& v) {
                                    Pass& p = a.getPass();
                                    p.setIteratePerLight(v, p.getRunOnlyForOneLightType(), p.getOnlyLightType());
                                });
    b.value<ShortProperty, short>("LightsPerIteration", "LightsPerIteration",
                                  [](A& a) { return short(a.getPass().getLightCountPerIteration()); },
                                  [](A& a, const short& v) { a.getPass().setLightCountPerIteration(std::uint16_t(v)); });
    b.value<BoolProperty, bool>(
        "RunOnlyForOneLightType", " RunOnlyForOneLightType", [](A& a) { return a.getPass().getRunOnlyForOneLightType(); },
        [](A& a, const bool& v) {
            Pass& p = a.getPass();
            p.setIteratePerLight(p.getIteratePerLight(), v, p.getOnlyLightType());
        });
    b.table("OnlyLightType", "OnlyLightType", RenderTables::lightTypes(),
            [](A& a) { return std::int32_t(a.getPass().getOnlyLightType()); },
            [](A& a, const std::int32_t& v) {
                Pass& p = a.getPass();
                p.setIteratePerLight(p.getIteratePerLight(), p.getRunOnlyForOneLightType(), Light::LightTypes(v));
            });
    b.table("ShadeOptions", "着色模式", RenderTables::shadingModes(),
            [](A& a) { return std::int32_t(a.getPass().getShadingMode()); },
            [](A& a, const std::int32_t& v) { a.getPass().setShadingMode(ShadeOptions(v)); });
    b.table("PolygonMode", "多边形模式", RenderTables::polygonModes(),
            [](A& a) { return std::int32_t(a.getPass().getPolygonMode()); },
            [](A& a, const std::int32_t& v) { a.getPass().setPolygonMode(PolygonMode(v)); });
    b.value<BoolProperty, bool>("FogOverride", "是否覆盖场景的雾设置", [](A& a) { return a.getPass().getFogOverride(); },
                                [](A& a, const bool& v) {
                                    Pass& p = a.getPass();
                                    setFog(p, v, p.getFogMode(), p.getFogColour(), p.getFogDensity(), p.getFogStart(),
                                           p.getFogEnd());
                                });
    b.table("FogMode", "雾模式", RenderTables::fogModes(), [](A& a) { return std::int32_t(a.getPass().getFogMode()); },
            [](A& a, const std::int32_t& v) {
                Pass& p = a.getPass();
                setFog(p, p.getFogOverride(), v, p.getFogColour(), p.getFogDensity(), p.getFogStart(), p.getFogEnd());
            });
    b.value<ColourProperty, ColourValue>("FogColour", "雾颜色", [](A& a) { return a.getPass().getFogColour(); },
                                         [](A& a, const ColourValue& v) {
                                             Pass& p = a.getPass();
                                             setFog(p, p.getFogOverride(), p.getFogMode(), v, p.getFogDensity(),
                                                    p.getFogStart(), p.getFogEnd());
                                         });
    b.value<RealProperty, float>("FogStart", "雾开始距离", [](A& a) { return a.getPass().getFogStart(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     setFog(p, p.getFogOverride(), p.getFogMode(), p.getFogColour(), p.getFogDensity(),
                                            v, p.getFogEnd());
                                 });
    b.value<RealProperty, float>("FogEnd", "雾结束距离", [](A& a) { return a.getPass().getFogEnd(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     setFog(p, p.getFogOverride(), p.getFogMode(), p.getFogColour(), p.getFogDensity(),
                                            p.getFogStart(), v);
                                 });
    b.value<RealProperty, float>("FogDensity", "雾浓度", [](A& a) { return a.getPass().getFogDensity(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     setFog(p, p.getFogOverride(), p.getFogMode(), p.getFogColour(), v, p.getFogStart(),
                                            p.getFogEnd());
                                 });
    b.value<IntProperty, std::int32_t>("PassIterationCount", "渲染通道迭代次数",
                                       [](A& a) { return std::int32_t(a.getPass().getPassIterationCount()); },
                                       [](A& a, const std::int32_t& v) {
                                           a.getPass().setPassIterationCount(std::size_t(std::max(v, 1)));
                                       });
    b.value<RealProperty, float>("PointSize", "点大小", [](A& a) { return a.getPass().getPointSize(); },
                                 [](A& a, const float& v) { a.getPass().setPointSize(v); });
    b.value<RealProperty, float>("PointMinSize", "点最小大小", [](A& a) { return float(a.getPass().getPointMinSize()); },
                                 [](A& a, const float& v) { a.getPass().setPointMinSize(v); });
    b.value<RealProperty, float>("PointMaxSize", "点最大大小", [](A& a) { return float(a.getPass().getPointMaxSize()); },
                                 [](A& a, const float& v) { a.getPass().setPointMaxSize(v); });
    b.value<BoolProperty, bool>("PointSpritesEnabled", "点精灵", [](A& a) { return a.getPass().getPointSpritesEnabled(); },
                                [](A& a, const bool& v) { a.getPass().setPointSpritesEnabled(v); });
    b.value<BoolProperty, bool>("PointAttenuationEnabled", "点大小衰减",
                                [](A& a) { return a.getPass().isPointAttenuationEnabled(); },
                                [](A& a, const bool& v) {
                                    Pass& p = a.getPass();
                                    p.setPointAttenuation(v, p.getPointAttenuationConstant(),
                                                          p.getPointAttenuationLinear(),
                                                          p.getPointAttenuationQuadratic());
                                });
    b.value<RealProperty, float>("PointAttenuationCoeffConstant", "点衰减常数项",
                                 [](A& a) { return a.getPass().getPointAttenuationConstant(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     p.setPointAttenuation(p.isPointAttenuationEnabled(), v,
                                                           p.getPointAttenuationLinear(),
                                                           p.getPointAttenuationQuadratic());
                                 });
    b.value<RealProperty, float>("PointAttenuationCoeffLinear", "点衰减线性项",
                                 [](A& a) { return a.getPass().getPointAttenuationLinear(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     p.setPointAttenuation(p.isPointAttenuationEnabled(),
                                                           p.getPointAttenuationConstant(), v,
                                                           p.getPointAttenuationQuadratic());
                                 });
    b.value<RealProperty, float>("PointAttenuationCoeffQuadratic", "点衰减二次项",
                                 [](A& a) { return a.getPass().getPointAttenuationQuadratic(); },
                                 [](A& a, const float& v) {
                                     Pass& p = a.getPass();
                                     p.setPointAttenuation(p.isPointAttenuationEnabled(),
                                                           p.getPointAttenuationConstant(),
                                                           p.getPointAttenuationLinear(), v);
                                 });
    addProgram(
        b, "VertexProgram", "VertexProgramParameters", "顶点Shader程序名字",
        [](const Pass& p) -> String { return p.getVertexProgramName(); },
        [](Pass& p, const String& n) { p.setVertexProgram(n); },
        [](const Pass& p) { return p.getVertexProgramParameters(); },
        [](const Pass& p) { return p.hasVertexProgram(); });
    addProgram(
        b, "FragmentProgram", "FragmentProgramParameters", "像素Shader程序名字",
        [](const Pass& p) -> String { return p.getFragmentProgramName(); },
        [](Pass& p, const String& n) { p.setFragmentProgram(n); },
        [](const Pass& p) { return p.getFragmentProgramParameters(); },
        [](const Pass& p) { return p.hasFragmentProgram(); });
    addProgram(
        b, "ShadowCasterVertexProgram", "ShadowCasterVertexProgramParameters", "阴影生成的顶点Shader程序",
        [](const Pass& p) -> String { return p.getShadowCasterVertexProgramName(); }, &setShadowCasterVertex,
        [](const Pass& p) { return p.getShadowCasterVertexProgramParameters(); },
        [](const Pass& p) { return p.hasShadowCasterVertexProgram(); });
    addProgram(
        b, "ShadowReceiverVertexProgram", "ShadowReceiverVertexProgramParameters", "阴影接收的顶点Shader程序",
        [](const Pass& p) -> String { return p.getShadowReceiverVertexProgramName(); }, &setShadowReceiverVertex,
        [](const Pass& p) { return p.getShadowReceiverVertexProgramParameters(); },
        [](const Pass& p) { return p.hasShadowReceiverVertexProgram(); });
    addProgram(
        b, "ShadowReceiverFragmentProgram", "ShadowReceiverFragmentProgramParameters", "阴影接收的像素Shader程序",
        [](const Pass& p) -> String { return p.getShadowReceiverFragmentProgramName(); }, &setShadowReceiverFragment,
        [](const Pass& p) { return p.getShadowReceiverFragmentProgramParameters(); },
        [](const Pass& p) { return p.hasShadowReceiverFragmentProgram(); });
    b.registerSet();
}
bool PassAdapter::save(Stream& stream)
{
    if (!RenderObjectAdapter::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool PassAdapter::load(Stream& stream, Linker* linker)
{
    if (!RenderObjectAdapter::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    unitsChanged();
    return true;
}

} // namespace Ext
} // namespace Ogre
