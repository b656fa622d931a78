#include "engine/animation/plugin/AnimNodeSystemPlugin.h"

#include "engine/animation/mask/AnimNodeBlendPerBone.h"
#include "engine/animation/mask/AnimNodeBlendByBoneParts.h"
#include "engine/animation/mask/BoneWeightMethod.h"
#include "engine/animation/mask/BoneWeightMethodByStartBone.h"
#include "engine/animation/mask/BoneWeightMethodByPatternName.h"
#include "engine/animation/mask/BonePartsInfo.h"
#include "engine/animation/tree/AnimNodeBlendBase.h"
#include "engine/animation/tree/AnimNodeFactory.h"
#include "engine/animation/tree/AnimNodeModifySpeed.h"
#include "engine/animation/tree/AnimNodeNull.h"
#include "engine/animation/tree/AnimNodeRefResource.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"
#include "engine/animation/tree/AnimNodeTurnAround.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByList.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByRandom.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByJumpState.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByStand.h"
#include "engine/animation/tree/AnimNodeTimeRandom.h"
#include "engine/animation/tree/IntInputInfo.h"
#include "engine/animation/tree/AnimNodeSingleInput.h"
#include "engine/animation/tree/AnimNodeSwitchBlend.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

namespace Ogre
{
namespace
{
// A set of no properties of its own: inherited ones are found through the class chain.
void registerEmptySet(const ClassInfo* info, const char* baseClass)
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->registerPropertySet(new PropertySet(info->getName(), TOgreName(baseClass)));
}
} // namespace

AnimNodeSystemPlugin::AnimNodeSystemPlugin() = default;

AnimNodeSystemPlugin::~AnimNodeSystemPlugin()
{
    shutdown();
}

template <class T, class F>
void AnimNodeSystemPlugin::add()
{
    const ClassInfo* info = T::getStaticClassInfo();
    auto& factory = mFactories[info];
    factory.reset(new F);
    OgreObject::registerOgreFactory(info->getName(), factory.get());
}

const String& AnimNodeSystemPlugin::getName() const
{
    static const String name = "AnimNodeSystem";
    return name;
}

void AnimNodeSystemPlugin::initialise()
{
    if (!PropertySystem::getSingletonPtr())
        engineLog(ENGINE_LOG_ERROR, "AnimNodeSystem: no property system, node properties are not registered");
    else
    {
        registerEmptySet(AnimNodeBlendBase::getStaticClassInfo(), "AnimNode");
        registerEmptySet(AnimNodeSingleInput::getStaticClassInfo(), "AnimNode");
        AnimNodeModifySpeed::registerProperties();
        registerEmptySet(AnimNodeNull::getStaticClassInfo(), "AnimNode");
        AnimNodeSkeleton::registerProperties();
        AnimNodeSwitchBlend::registerProperties();
        AnimNodeSwitchBlendByIntValue::registerProperties();
        registerEmptySet(AnimNodeSwitchBlendByList::getStaticClassInfo(), "AnimNodeSwitchBlend");
        registerEmptySet(AnimNodeSwitchBlendByRandom::getStaticClassInfo(), "AnimNodeSwitchBlend");
        registerEmptySet(AnimNodeSwitchBlendByJumpState::getStaticClassInfo(), "AnimNodeSwitchBlendByIntValue");
        AnimNodeSwitchBlendByStand::registerProperties();
        AnimNodeTimeRandom::registerProperties();
        AnimNodeTurnAround::registerProperties();
        AnimNodeRefResource::registerProperties();
        registerEmptySet(AnimNodeBlendPerBone::getStaticClassInfo(), "AnimNodeSwitchBlend");
        IntInputInfo::registerProperties();
        registerEmptySet(BoneWeightMethod::getStaticClassInfo(), "OgreObject");
        BoneWeightMethodByStartBone::registerProperties();
        BoneWeightMethodByPatternName::registerProperties();
        BonePartsInfo::registerProperties();
        AnimNodeBlendByBoneParts::registerProperties();
        mPropertySets = {AnimNodeBlendBase::getStaticClassInfo(),
                         AnimNodeSingleInput::getStaticClassInfo(),
                         AnimNodeModifySpeed::getStaticClassInfo(),
                         AnimNodeNull::getStaticClassInfo(),
                         AnimNodeSkeleton::getStaticClassInfo(),
                         AnimNodeSwitchBlend::getStaticClassInfo(),
                         AnimNodeSwitchBlendByIntValue::getStaticClassInfo(),
                         AnimNodeSwitchBlendByList::getStaticClassInfo(),
                         AnimNodeSwitchBlendByRandom::getStaticClassInfo(),
                         AnimNodeSwitchBlendByJumpState::getStaticClassInfo(),
                         AnimNodeSwitchBlendByStand::getStaticClassInfo(),
                         AnimNodeTimeRandom::getStaticClassInfo(),
                         AnimNodeTurnAround::getStaticClassInfo(),
                         AnimNodeRefResource::getStaticClassInfo(),
                         AnimNodeBlendPerBone::getStaticClassInfo(),
                         IntInputInfo::getStaticClassInfo(),
                         BoneWeightMethod::getStaticClassInfo(),
                         BoneWeightMethodByStartBone::getStaticClassInfo(),
                         BoneWeightMethodByPatternName::getStaticClassInfo(),
                         BonePartsInfo::getStaticClassInfo(),
                         AnimNodeBlendByBoneParts::getStaticClassInfo()};
    }

    add<AnimNodeBlendBase>();
    add<AnimNodeSingleInput>();
    add<AnimNodeModifySpeed>();
    add<AnimNodeNull>();
    add<AnimNodeSkeleton>();
    add<AnimNodeSwitchBlend>();
    add<AnimNodeSwitchBlendByIntValue>();
    add<AnimNodeSwitchBlendByList>();
    add<AnimNodeSwitchBlendByRandom>();
    add<AnimNodeSwitchBlendByJumpState>();
    add<AnimNodeSwitchBlendByStand>();
    add<AnimNodeTimeRandom>();
    add<AnimNodeTurnAround>();
    add<AnimNodeRefResource>();
    add<AnimNodeBlendPerBone>();
    add<BoneWeightMethodByStartBone, TObjectFactory<BoneWeightMethodByStartBone>>();
    add<BoneWeightMethodByPatternName, TObjectFactory<BoneWeightMethodByPatternName>>();
    add<AnimNodeBlendByBoneParts>();
}

void AnimNodeSystemPlugin::shutdown()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        for (const ClassInfo* info : mPropertySets)
            system->unregisterPropertySet(info->getName());
    mPropertySets.clear();
    for (auto& item : mFactories)
        OgreObject::unregisterOgreFactory(item.first->getName());
    mFactories.clear();
}
} // namespace Ogre
