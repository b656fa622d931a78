#include "engine/render/scene/SceneManagerAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/reflect/RenderTables.h"

#include <OgreSceneManager.h>

namespace Ogre
{
namespace Ext
{
namespace
{
using A = SceneManagerAdapter;

void setFog(Ogre::SceneManager& m, std::int32_t mode, const ColourValue& colour, Real density, Real start, Real end)
{
    m.setFog(FogMode(mode), colour, density, start, end);
}
} // namespace

SceneManagerAdapter* SceneManagerAdapter::of(Ogre::SceneManager* manager)
{
    return static_cast<SceneManagerAdapter*>(
        AdapterTable::obtain(manager, nullptr, [manager] { return new SceneManagerAdapter(manager); }));
}

void SceneManagerAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("SceneManager", "OgreObject");
    b.value<ColourProperty, ColourValue>("AmbientLight", "环境色", [](A& a) { return a.get().getAmbientLight(); },
                                         [](A& a, const ColourValue& v) { a.get().setAmbientLight(v); });
    b.table("Fog Mode", "雾模式", RenderTables::fogModes(), [](A& a) { return std::int32_t(a.get().getFogMode()); },
            [](A& a, const std::int32_t& v) {
                Ogre::SceneManager& m = a.get();
                setFog(m, v, m.getFogColour(), m.getFogDensity(), m.getFogStart(), m.getFogEnd());
            });
    b.value<ColourProperty, ColourValue>("Fog Colour", "雾颜色", [](A& a) { return a.get().getFogColour(); },
                                         [](A& a, const ColourValue& v) {
                                             Ogre::SceneManager& m = a.get();
                                             setFog(m, m.getFogMode(), v, m.getFogDensity(), m.getFogStart(),
                                                    m.getFogEnd());
                                         });
    b.value<RealProperty, float>("Fog Start", "雾开始距离", [](A& a) { return a.get().getFogStart(); },
                                 [](A& a, const float& v) {
                                     Ogre::SceneManager& m = a.get();
                                     setFog(m, m.getFogMode(), m.getFogColour(), m.getFogDensity(), v, m.getFogEnd());
                                 });
    b.value<RealProperty, float>("Fog End", "雾结束距离", [](A& a) { return a.get().getFogEnd(); },
                                 [](A& a, const float& v) {
                                     Ogre::SceneManager& m = a.get();
                                     setFog(m, m.getFogMode(), m.getFogColour(), m.getFogDensity(), m.getFogStart(), v);
                                 });
    b.value<RealProperty, float>("Fog Density", "雾浓度", [](A& a) { return a.get().getFogDensity(); },
                                 [](A& a, const float& v) {
                                     Ogre::SceneManager& m = a.get();
                                     setFog(m, m.getFogMode(), m.getFogColour(), v, m.getFogStart(), m.getFogEnd());
                                 });
    b.value<ColourProperty, ColourValue>("Shadow Colour", "阴影颜色", [](A& a) { return a.get().getShadowColour(); },
                                         [](A& a, const ColourValue& v) { a.get().setShadowColour(v); });
    b.value<BoolProperty, bool>("Show BoundingBoxes", "是否现实物件包围盒",
                                [](A& a) { return a.get().getShowBoundingBoxes(); },
                                [](A& a, const bool& v) { a.get().showBoundingBoxes(v); });
    b.table("阴影渲染", "ShadowTechnique",
            {{"SHADOWTYPE_NONE", 0},
             {"SHADOWTYPE_STENCIL_MODULATIVE", 18},
             {"SHADOWTYPE_STENCIL_ADDITIVE", 17},
             {"SHADOWTYPE_TEXTURE_MODULATIVE", 34},
             {"SHADOWTYPE_TEXTURE_ADDITIVE", 33},
             {"SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED", 37},
             {"SHADOWTYPE_TEXTURE_MODULATIVE_INTEGRATED", 38}},
            [](A& a) { return std::int32_t(a.get().getShadowTechnique()); },
            [](A& a, const std::int32_t& v) { a.get().setShadowTechnique(ShadowTechnique(v)); });
    b.value<RealProperty, float>("ShadowTexFadeStart", "阴影淡出开始", [](A& a) { return a.mShadowTextureFadeStart; },
                                 [](A& a, const float& v) {
                                     a.mShadowTextureFadeStart = v;
                                     a.get().setShadowTextureFadeStart(v);
                                 });
    b.value<RealProperty, float>("ShadowTexFadeEnd", "阴影淡出结束", [](A& a) { return a.mShadowTextureFadeEnd; },
                                 [](A& a, const float& v) {
                                     a.mShadowTextureFadeEnd = v;
                                     a.get().setShadowTextureFadeEnd(v);
                                 });
    b.value<RealProperty, float>("ShadowTexOffset", "阴影纹理偏移",
                                 [](A& a) { return a.get().getShadowDirLightTextureOffset(); },
                                 [](A& a, const float& v) { a.get().setShadowDirLightTextureOffset(v); });
    b.value<BoolProperty, bool>("SelfShadow", "SelfShadow", [](A& a) { return a.get().getShadowTextureSelfShadow(); },
                                [](A& a, const bool& v) { a.get().setShadowTextureSelfShadow(v); });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
