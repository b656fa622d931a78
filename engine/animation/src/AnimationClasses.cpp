// The class records of the animation system, registered from one table.
#include "engine/animation/display/SceneNodeMovableObjectAdapter.h"
#include "engine/animation/display/SkeletonMOAdapter.h"
#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/helper/ColorBlending.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/mask/AnimNodeBlendPerBone.h"
#include "engine/animation/mask/AnimNodeBlendByBoneParts.h"
#include "engine/animation/mask/BoneWeightMethod.h"
#include "engine/animation/mask/BoneWeightMethodByStartBone.h"
#include "engine/animation/mask/BoneWeightMethodByPatternName.h"
#include "engine/animation/mask/BonePartsInfo.h"
#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/tree/AnimNodeModifySpeed.h"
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
#include "engine/animation/tree/AnimNode.h"
#include "engine/animation/tree/AnimNodeBlendBase.h"
#include "engine/animation/tree/AnimNodeNull.h"
#include "engine/animation/tree/AnimNodeSingleInput.h"
#include "engine/animation/tree/AnimNodeSwitchBlend.h"
#include "engine/animation/values/AnyValueSet.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(AnimNodeBase);
OGRE_DEFINE_CLASS_RECORD(AnimNode);
OGRE_DEFINE_CLASS_RECORD(AnimNodeBlendBase);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSingleInput);
OGRE_DEFINE_CLASS_RECORD(AnimNodeNull);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlend);
OGRE_DEFINE_CLASS_RECORD(AnimNodeModifySpeed);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSkeleton);
OGRE_DEFINE_CLASS_RECORD(AnimNodeRefResource);
OGRE_DEFINE_CLASS_RECORD(AnimNodeTurnAround);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlendByIntValue);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlendByList);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlendByRandom);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlendByJumpState);
OGRE_DEFINE_CLASS_RECORD(AnimNodeSwitchBlendByStand);
OGRE_DEFINE_CLASS_RECORD(AnimNodeTimeRandom);
OGRE_DEFINE_CLASS_RECORD(IntInputInfo);
OGRE_DEFINE_CLASS_RECORD(AnimNodeBlendPerBone);
OGRE_DEFINE_CLASS_RECORD(AnimNodeBlendByBoneParts);
OGRE_DEFINE_CLASS_RECORD(BoneWeightMethod);
OGRE_DEFINE_CLASS_RECORD(BoneWeightMethodByStartBone);
OGRE_DEFINE_CLASS_RECORD(BoneWeightMethodByPatternName);
OGRE_DEFINE_CLASS_RECORD(BonePartsInfo);
OGRE_DEFINE_CLASS_RECORD(ColorBlending);
OGRE_DEFINE_CLASS_RECORD(EntityHelper);
OGRE_DEFINE_CLASS_RECORD(AnyValueSet);
OGRE_DEFINE_CLASS_RECORD(AnimEntity);
OGRE_DEFINE_CLASS_RECORD(AnimTreeResource);
OGRE_DEFINE_CLASS_RECORD(Ext::SkeletonInstance);
OGRE_DEFINE_CLASS_RECORD(Ext::SkeletonMOAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SceneNodeMovableObjectAdapter);

namespace
{
const ClassRegistration s_animationClasses[] = {
    {&AnimNodeBase::msClassInfo, "AnimNodeBase", &OgreObject::msClassInfo},
    {&AnimNode::msClassInfo, "AnimNode", &AnimNodeBase::msClassInfo},
    {&AnimNodeBlendBase::msClassInfo, "AnimNodeBlendBase", &AnimNode::msClassInfo},
    {&AnimNodeSingleInput::msClassInfo, "AnimNodeSingleInput", &AnimNode::msClassInfo},
    {&AnimNodeNull::msClassInfo, "AnimNodeNull", &AnimNode::msClassInfo},
    {&AnimNodeSwitchBlend::msClassInfo, "AnimNodeSwitchBlend", &AnimNodeBlendBase::msClassInfo},
    {&AnimNodeModifySpeed::msClassInfo, "AnimNodeModifySpeed", &AnimNode::msClassInfo},
    {&AnimNodeSkeleton::msClassInfo, "AnimNodeSkeleton", &AnimNode::msClassInfo},
    {&AnimNodeRefResource::msClassInfo, "AnimNodeRefResource", &AnimNode::msClassInfo},
    {&AnimNodeTurnAround::msClassInfo, "AnimNodeTurnAround", &AnimNodeBlendBase::msClassInfo},
    {&AnimNodeSwitchBlendByIntValue::msClassInfo, "AnimNodeSwitchBlendByIntValue", &AnimNodeSwitchBlend::msClassInfo},
    {&AnimNodeSwitchBlendByList::msClassInfo, "AnimNodeSwitchBlendByList", &AnimNodeSwitchBlend::msClassInfo},
    {&AnimNodeSwitchBlendByRandom::msClassInfo, "AnimNodeSwitchBlendByRandom", &AnimNodeSwitchBlend::msClassInfo},
    {&AnimNodeSwitchBlendByJumpState::msClassInfo, "AnimNodeSwitchBlendByJumpState", &AnimNodeSwitchBlendByIntValue::msClassInfo},
    {&AnimNodeSwitchBlendByStand::msClassInfo, "AnimNodeSwitchBlendByStand", &AnimNodeSwitchBlend::msClassInfo},
    {&AnimNodeTimeRandom::msClassInfo, "AnimNodeTimeRandom", &AnimNodeSwitchBlend::msClassInfo},
    {&IntInputInfo::msClassInfo, "IntInputInfo", &OgreObject::msClassInfo},
    {&AnimNodeBlendPerBone::msClassInfo, "AnimNodeBlendPerBone", &AnimNodeSwitchBlend::msClassInfo},
    {&AnimNodeBlendByBoneParts::msClassInfo, "AnimNodeBlendByBoneParts", &AnimNodeSwitchBlend::msClassInfo},
    {&BoneWeightMethod::msClassInfo, "BoneWeightMethod", &OgreObject::msClassInfo},
    {&BoneWeightMethodByStartBone::msClassInfo, "BoneWeightMethodByStartBone", &BoneWeightMethod::msClassInfo},
    {&BoneWeightMethodByPatternName::msClassInfo, "BoneWeightMethodByPatternName", &BoneWeightMethod::msClassInfo},
    {&BonePartsInfo::msClassInfo, "BonePartsInfo", &OgreObject::msClassInfo},
    {&ColorBlending::msClassInfo, "ColorBlending", &OgreObject::msClassInfo},
    {&EntityHelper::msClassInfo, "EntityHelper", &OgreObject::msClassInfo},
    {&AnyValueSet::msClassInfo, "AnyValueSet", &OgreObject::msClassInfo},
    {&AnimEntity::msClassInfo, "AnimEntity", &OgreObject::msClassInfo},
    {&AnimTreeResource::msClassInfo, "AnimTreeResource", &Ext::Resource::msClassInfo},
    {&Ext::SkeletonInstance::msClassInfo, "SkeletonInstance", &OgreObject::msClassInfo},
    {&Ext::SkeletonMOAdapter::msClassInfo, "SkeletonMO", &Ext::MovableObjectAdapter::msClassInfo},
    {&Ext::SceneNodeMovableObjectAdapter::msClassInfo, "SceneNodeMovableObject", &Ext::MovableObjectAdapter::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_animationClasses), true);
} // namespace
} // namespace Ogre
