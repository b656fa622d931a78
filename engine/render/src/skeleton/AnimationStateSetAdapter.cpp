#include "engine/render/skeleton/AnimationStateSetAdapter.h"

#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/propfunc/AnimationStateUpdateValue.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/skeleton/AnimationStateAdapter.h"

#include <OgreAnimationState.h>
#include <OgreControllerManager.h>

namespace Ogre
{
namespace Ext
{
AnimationStateSetAdapter::~AnimationStateSetAdapter()
{
    setAutoUpdate(false);
}

AnimationStateSetAdapter* AnimationStateSetAdapter::of(AnimationStateSet* set)
{
    if (!set)
        return nullptr;
    auto* adapter = static_cast<AnimationStateSetAdapter*>(
        AdapterTable::obtain(set, set, [set] { return new AnimationStateSetAdapter(set); }));
    adapter->refreshChildren();
    return adapter;
}

void AnimationStateSetAdapter::forget(AnimationStateSet* set)
{
    AdapterTable::dropGroup(set);
}

void AnimationStateSetAdapter::refreshChildren()
{
    mStates.clear();
    for (const auto& entry : get().getAnimationStates())
        mStates[TOgreName(entry.first)] = AnimationStateAdapter::of(entry.second);
}

void AnimationStateSetAdapter::setAutoUpdate(bool enabled)
{
    ControllerManager* controllers = ControllerManager::getSingletonPtr();
    if (!enabled)
    {
        if (mController && controllers)
            controllers->destroyController(mController);
        mController = nullptr;
        return;
    }
    if (mController)
        return;
    if (!controllers)
    {
        engineLog(ENGINE_LOG_CRITICAL, "没有控制器管理器，动画无法自动更新");
        return;
    }
    mController = controllers->createFrameTimePassthroughController(
        ControllerValueRealPtr(new AnimationStateUpdateValue(&get(), &mAutoUpdateSpeed)));
}

void AnimationStateSetAdapter::createPropertySet()
{
    using A = AnimationStateSetAdapter;
    RenderPropertySetBuilder<A> b("AnimationStateSet", "OgreObject");
    // The states are OGRE's: listed, never saved or copied as owned objects.
    b.add(new ObjectMapProperty<std::map<TOgreName, OgreObject*>>(
        AnimationStateAdapter::getStaticClassInfo(),
        new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        NodePropertySetBuilder::offsetOf(&A::mStates), sizeof(std::map<TOgreName, OgreObject*>),
        Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("AnimationStates"), "AnimationStates",
        TOgreName("AnimationStateSet"), nullptr));
    b.value<BoolProperty, bool>("AutoUpdateAnimation", "AutoUpdateAnimation",
                                [](A& a) { return a.getAutoUpdate(); },
                                [](A& a, const bool& v) { a.setAutoUpdate(v); });
    b.field<RealProperty>(&A::mAutoUpdateSpeed, "AutoUpdateSpeed", "AutoUpdateSpeed");
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
