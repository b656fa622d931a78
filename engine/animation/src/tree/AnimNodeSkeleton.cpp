#include "engine/animation/tree/AnimNodeSkeleton.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/skeleton/ApplyToBoneAtoms.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <OgreAnimation.h>
#include <OgreSkeleton.h>

#include <cmath>
#include <limits>

namespace Ogre
{
AnimNodeSkeleton::AnimNodeSkeleton(const TOgreName& name) : AnimNode(name) {}

void AnimNodeSkeleton::attach(AnimEntity* owner)
{
    AnimNode::attach(owner);
    Ext::SkeletonInstance* instance = owner ? owner->getSkeletonInstance() : nullptr;
    Skeleton* skeleton = instance ? instance->getSkeleton() : nullptr;
    const String name = mAnimName.toString();
    if (skeleton && !name.empty() && skeleton->hasAnimation(name))
        setAnimation(skeleton->getAnimation(name));
}

void AnimNodeSkeleton::setAnimation(Animation* animation)
{
    mAnimation = animation;
    mLoops = 0;
    if (animation)
        mTimePos = animation->getLength() * mStartFactor;
}

void AnimNodeSkeleton::rewind()
{
    mLoops = 0;
    if (mAnimation)
        mTimePos = mAnimation->getLength() * mStartFactor;
}

void AnimNodeSkeleton::update(float timeStep, float)
{
    if (mAnimation && mPlaying && (mPlayCount == 0 || mLoops < static_cast<std::uint32_t>(mPlayCount)))
        setTimePosition(mPlaybackSpeed * timeStep + mTimePos);
}

void AnimNodeSkeleton::setTimePosition(float time)
{
    if (!mAnimation)
        return;
    setDirty(true);
    const float length = mAnimation->getLength();
    const float start = mStartFactor * length;
    const float end = mEndFactor * length;
    float wrapped = time;
    // Without an end time there is nothing to wrap at: no loop is counted.
    if (end > ZERO_TOLERANCE && std::isfinite(time))
    {
        wrapped = std::fmod(time, end);
        const double passes = std::trunc(std::fabs(static_cast<double>(time) / end));
        const double total = static_cast<double>(mLoops) + passes;
        mLoops = total >= std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                     : static_cast<std::uint32_t>(total);
    }
    else if (!std::isfinite(time))
        wrapped = start;
    if (mPlayCount != 0 && mLoops >= static_cast<std::uint32_t>(mPlayCount))
    {
        mTimePos = end;
        if (!mStaticWhenEnd)
            stop();
        return;
    }
    mTimePos = wrapped < start ? start : wrapped;
}

void AnimNodeSkeleton::play()
{
    if (!mAnimation)
        return;
    mPlaying = true;
    mLoops = 0;
    mTimePos = mAnimation->getLength() * mStartFactor;
}

void AnimNodeSkeleton::stop()
{
    if (!mPlaying)
        return;
    mPlaying = false;
    if (mParent)
        mParent->onAnimEnd(this);
}

void AnimNodeSkeleton::onDeactivate()
{
    if (mPlaying && !mStaticWhenEnd && mPlayCount != 0)
        stop();
}

void AnimNodeSkeleton::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float x = mWeight * weight;
    if (x < MIN_WEIGHT || !mAnimation)
        return;
    applyToBoneAtoms(*mAnimation, atoms, mTimePos, x, 1.0f);
}

void AnimNodeSkeleton::copyValues(const AnimNode* other)
{
    AnimNode::copyValues(other);
    const AnimNodeSkeleton* leaf = castFrom(other);
    if (!leaf)
        return;
    mPlayCount = leaf->mPlayCount;
    mTimePos = leaf->mTimePos;
    mStartFactor = leaf->mStartFactor;
    mEndFactor = leaf->mEndFactor;
}

void AnimNodeSkeleton::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNode"));
    builder.add<NameProperty>(&AnimNodeSkeleton::mAnimName, "AnimName", "动画名称");
    builder.add<RealProperty>(&AnimNodeSkeleton::mPlaybackSpeed, "Speed", "动画速度");
    builder.add<RealProperty>(&AnimNodeSkeleton::mStartFactor, "StartPosFactor",
                              "动画播放的开始位置的比例，取值范围是0~1");
    builder.add<RealProperty>(&AnimNodeSkeleton::mEndFactor, "EndPosFactor", "动画播放的结束位置的比例，取值范围是0~1");
    builder.add<IntProperty>(&AnimNodeSkeleton::mPlayCount, "PlayCount", "播放次数");
    builder.add<BoolProperty>(&AnimNodeSkeleton::mStaticWhenEnd, "StaticWhenEnd", "静止在结束位置");
    builder.registerSet();
}
} // namespace Ogre
