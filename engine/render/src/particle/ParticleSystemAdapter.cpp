#include "engine/render/particle/ParticleSystemAdapter.h"

#include "engine/core/object/ClassInfo.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/particle/BillboardParticleRendererAdapter.h"
#include "engine/render/particle/ParticleAffectorAdapter.h"
#include "engine/render/particle/ParticleSystemRendererAdapter.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreParticleAffector.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemRenderer.h>

namespace Ogre
{
namespace Ext
{
const char* const ParticleSystemAdapter::BILLBOARD_RENDERER_CLASS = "BillboardParticleRenderer";

ParticleSystemAdapter::ParticleSystemAdapter(ParticleSystem* target) : MovableObjectAdapter(target) {}

ParticleSystem& ParticleSystemAdapter::getSystem() const
{
    return *static_cast<ParticleSystem*>(static_cast<MovableObject*>(mTarget));
}

ParticleSystemAdapter* ParticleSystemAdapter::of(ParticleSystem* target)
{
    if (!target)
        return nullptr;
    RenderObjectAdapter* known = AdapterTable::find(static_cast<MovableObject*>(target));
    if (known && !ParticleSystemAdapter::castFrom(known))
        AdapterTable::drop(static_cast<MovableObject*>(target));
    return static_cast<ParticleSystemAdapter*>(AdapterTable::obtain(
        static_cast<MovableObject*>(target), nullptr, [target] { return new ParticleSystemAdapter(target); }));
}

bool ParticleSystemAdapter::setRendererClass(const TOgreName& className)
{
    ParticleSystem& system = getSystem();
    // OGRE's own replacement destroys the old renderer's visual particles first.
    if (ParticleSystemRenderer* old = system.getRenderer())
        AdapterTable::drop(old);
    if (className.isNone())
    {
        system.setRenderer("");
        return false;
    }
    if (className.toString() == BILLBOARD_RENDERER_CLASS)
    {
        system.setRenderer(BillboardParticleRendererAdapter::RENDERER_TYPE);
        return system.getRenderer() != nullptr;
    }
    // Other renderer classes would name their OGRE type; none but the billboard's exists
    // here, so any other name leaves the system without a renderer.
    system.setRenderer("");
    return false;
}

void ParticleSystemAdapter::createPropertySet()
{
    using A = ParticleSystemAdapter;
    RenderPropertySetBuilder<A> b("ParticleSystem", "MovableObject");
    b.reference("Renderer",
                "粒子系统并不渲染它本身，它们通过ParticleRenderer类完成这一点。那些类被带着一个管理器注册，为的是给粒子系统提供一个特殊的外观。OGRE默认配置了一个基于公告板的渲染器（billboard-based renderer），但是更多的可以通过插件增加。粒子渲染器要用一个唯一的名字注册，你可以利用这个名字决定使用哪个渲染器。默认的是'billboard'。 ",
                [](A& a) -> OgreObject* { return ParticleSystemRendererAdapter::of(a.getSystem().getRenderer()); },
                32);
    // OGRE keeps these two without getters: the adapter remembers what it gave it.
    b.value<BoolProperty, bool>("BoundAutoUpdate", "包围盒自动更新", [](A& a) { return a.mBoundsAutoUpdate; },
                                [](A& a, const bool& v) {
                                    a.mBoundsAutoUpdate = v;
                                    a.getSystem().setBoundsAutoUpdated(v, a.mBoundsUpdateTime);
                                });
    b.value<RealProperty, float>("mBoundsUpdateTime", "包围盒更新时间", [](A& a) { return a.mBoundsUpdateTime; },
                                 [](A& a, const float& v) {
                                     a.mBoundsUpdateTime = v;
                                     a.getSystem().setBoundsAutoUpdated(a.mBoundsAutoUpdate, v);
                                 });
    // OGRE hands both dimensions to the renderer when there is one.
    b.value<RealProperty, float>(
        "DefaultWidth",
        "默认宽度。在世界坐标中，设置粒子的宽度。注意，当billboard_type（）被设置为'point'或者'perpendicular_self'时，这个属性是绝对值；而当billboard_type是'oriented_common'，'oriented_self'或者'perpendicular_common'时，它是依方向向量的长度而定的。 ",
        [](A& a) { return a.getSystem().getDefaultWidth(); },
        [](A& a, const float& v) { a.getSystem().setDefaultDimensions(v, a.getSystem().getDefaultHeight()); });
    b.value<RealProperty, float>(
        "DefaultHeight",
        "默认高度。在世界坐标中，设置粒子的高度。注意，当billboard_type（）被设置为'point'或者'perpendicular_self'时，这个属性是绝对值；而当billboard_type是'oriented_common'，'oriented_self'或者'perpendicular_common'时，它是依方向向量的长度而定的。 ",
        [](A& a) { return a.getSystem().getDefaultHeight(); },
        [](A& a, const float& v) { a.getSystem().setDefaultDimensions(a.getSystem().getDefaultWidth(), v); });
    b.value<RealProperty, float>(
        "SpeedFactor",
        "速度因子，改变速度因子的大小，能修改全部粒子发射器和影响器的速度，默认为1，表示1倍速度，2表示2倍速度，如此类推",
        [](A& a) { return a.getSystem().getSpeedFactor(); }, [](A& a, const float& v) { a.getSystem().setSpeedFactor(v); });
    // OGRE marks the interval as the system's own, so the global default no longer applies.
    b.value<RealProperty, float>(
        "IterationInterval",
        "通常粒子系统是基于帧率被更新的；但是随着更极端的帧率范围，这可以给出不同的结果，特别是低帧率。你可以使用这个选项设定升级频率为固定的间隔，在低帧率时，粒子更新会按固定的间隔重复，直到帧率恢复正常。0值意为默认帧时间循环。",
        [](A& a) { return a.getSystem().getIterationInterval(); },
        [](A& a, const float& v) { a.getSystem().setIterationInterval(v); });
    b.value<BoolProperty, bool>(
        "Sort",
        "排序渲染。默认情况下，粒子是不排序的。\r\n若设定这个属性为'真'，粒子将会根据摄影机的位置关系被排序，最远的优先。\r\n通过花费一小点儿排序的代价，就可以制作出特定的渲染效果。",
        [](A& a) { return a.getSystem().getSortingEnabled(); },
        [](A& a, const bool& v) { a.getSystem().setSortingEnabled(v); });
    b.value<BoolProperty, bool>(
        "LocalSpace",
        "本地坐标。默认情况下，粒子是被发射到世界空间的，例如，如果你改变了粒子系统所在的节点，它不会影响到粒子本身（只是粒子发射器）。\r\n这就意味着给出了一般期望的行为，即建立了真实世界的粒子离开发射它们的物体后独立运动的模型。\r\n但是，要建立一些效果，你可能想让粒子保持附加在粒子发射器所在的局部空间内并直接跟随它们。\r\n这个选项就可以让你实现这一点。 ",
        [](A& a) { return a.getSystem().getKeepParticlesInLocalSpace(); },
        [](A& a, const bool& v) { a.getSystem().setKeepParticlesInLocalSpace(v); });
    b.value<RealProperty, float>(
        "NonVisibleTimeout",
        "当粒子系统在其已经无法可见需要停止更新时设置。默认情况下，可见粒子系统一直更新，即使不在视口内。这意味着当它们进入视口时可以保证一致性。但是，更新粒子系统所花费的代价可能是很昂贵的。 \r\n这个选项让你在粒子系统上设置一个'timeout'时限，以便如果它这么长时间不可见，即停止更新，直到它下次可见。值0表示关闭timeout，总是更新。 ",
        [](A& a) { return a.getSystem().getNonVisibleUpdateTimeout(); },
        [](A& a, const float& v) { a.getSystem().setNonVisibleUpdateTimeout(v); });
    b.value<BoolProperty, bool>(
        "CullIndividual",
        "单独剔除，所有的粒子系统都被包括在一个包含这个系统所有粒子的边界盒内。这对一般的局部的有限的粒子系统，如大部分粒子是同时可见的或是同时不可见的，是足够的。但是，对于那些在更大面积上扩散的粒子（例如，一个雨水系统），实际上你也许想要单独的处理每一个粒子以便节约时间，因为很可能只有一小部分的粒子是可见的。你可以通过设置这个参数为真，做到这一点。 ",
        [](A& a) { return a.getSystem().getCullIndividually(); },
        [](A& a, const bool& v) { a.getSystem().setCullIndividually(v); });
    b.value<IntProperty, std::int32_t>(
        "PoolSize",
        "粒子池大小。设置这个系统在某一时刻所允许包含的最多粒子数。\r\n当达到这个限制时，粒子发射器将不允许再发射粒子，直到某些粒子被消灭（例如，它们的time_to_live存续时间用尽）。\r\n值得注意的是，你几乎是肯定要改变这个设置的，因为默认值太短了。 ",
        [](A& a) { return std::int32_t(a.getSystem().getParticleQuota()); },
        [](A& a, const std::int32_t& v) {
            if (v >= 0)
                a.getSystem().setParticleQuota(std::uint32_t(v));
        });
    b.value<IntProperty, std::int32_t>(
        "EmitterPoolSize",
        "发射器池大小。设置这个系统在某一时刻所允许包含的通过发射器来发射的最多发射器个数（通过发射器中的EmittedEmitter设置）",
        [](A& a) { return std::int32_t(a.getSystem().getEmittedEmitterQuota()); },
        [](A& a, const std::int32_t& v) {
            if (v >= 0)
                a.getSystem().setEmittedEmitterQuota(std::uint32_t(v));
        });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
