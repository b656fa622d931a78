#include "engine/animation/tree/AnimNodeSwitchBlend.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
AnimNodeSwitchBlend::AnimNodeSwitchBlend(const TOgreName& name) : AnimNodeBlendBase(name) {}

void AnimNodeSwitchBlend::setActiveInput(std::int32_t index, float blendTime)
{
    const std::int32_t count = static_cast<std::int32_t>(mInputs.size());
    mTargetWeights.resize(mInputs.size(), 0.0f);
    const bool valid = index >= 0 && index < count;
    for (std::int32_t i = 0; i < count; ++i)
    {
        mTargetWeights[i] = valid && i == index ? 1.0f : 0.0f;
        if (blendTime == 0.0f)
            mInputs[i]->setWeight(mTargetWeights[i]);
    }
    mRemainingBlendTime = blendTime;
    mActiveIndex = valid ? index : -1;
    if (valid)
        play();
}

AnimNode* AnimNodeSwitchBlend::getActiveInput() const
{
    if (mActiveIndex < 0)
        return nullptr;
    return getInput(static_cast<std::uint32_t>(mActiveIndex));
}

void AnimNodeSwitchBlend::update(float timeStep, float weight)
{
    if (mRemainingBlendTime > 0.0f)
    {
        // The last step lands exactly on the targets.
        if (mRemainingBlendTime < timeStep)
            mRemainingBlendTime = timeStep;
        const std::size_t count = std::min(mInputs.size(), mTargetWeights.size());
        if (mRemainingBlendTime > ZERO_TOLERANCE)
            for (std::size_t i = 0; i < count; ++i)
            {
                const float w = mInputs[i]->getWeight();
                mInputs[i]->setWeight(w + timeStep * (mTargetWeights[i] - w) / mRemainingBlendTime);
            }
        mRemainingBlendTime -= timeStep;
    }
    else
    {
        mRemainingBlendTime = 0.0f;
    }
    AnimNode::update(timeStep, weight);
}

void AnimNodeSwitchBlend::attach(AnimEntity* owner)
{
    AnimNode::attach(owner);
    mTargetWeights.assign(mInputs.size(), 0.0f);
    setActiveInput(mDefaultInput, 0.0f);
}

void AnimNodeSwitchBlend::detach()
{
    AnimNode::detach();
    mTargetWeights.assign(mInputs.size(), 0.0f);
    for (AnimNode* input : mInputs)
        input->setWeight(0.0f);
    mRemainingBlendTime = 0.0f;
    mActiveIndex = -1;
}

void AnimNodeSwitchBlend::play()
{
    if (AnimNode* input = getActiveInput())
        input->play();
}

void AnimNodeSwitchBlend::resume()
{
    if (AnimNode* input = getActiveInput())
        input->resume();
}

void AnimNodeSwitchBlend::stop()
{
    if (AnimNode* input = getActiveInput())
        input->stop();
}

void AnimNodeSwitchBlend::onAnimEnd(AnimNode* source)
{
    if (!source || source != getActiveInput())
        return;
    if (mPlayIndexAtEnd == -1)
    {
        if (mParent)
            mParent->onAnimEnd(this);
        return;
    }
    setActiveInput(mPlayIndexAtEnd, mBlendTime);
}

void AnimNodeSwitchBlend::copyValues(const AnimNode* other)
{
    AnimNode::copyValues(other);
}

void AnimNodeSwitchBlend::removeInputTarget(AnimNode* node)
{
    const std::int32_t i = indexOfInput(node);
    if (i < 0)
        return;
    // Input and target go together: a target list shorter than the inputs would fade
    // every later input towards its neighbour's target.
    if (static_cast<std::size_t>(i) < mTargetWeights.size())
        mTargetWeights.erase(mTargetWeights.begin() + i);
    removeInputAt(static_cast<std::uint32_t>(i));
    if (mActiveIndex > i)
        --mActiveIndex;
    else if (mActiveIndex == i)
        mActiveIndex = -1;
}

void AnimNodeSwitchBlend::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeBlendBase"));
    builder.add<RealProperty>(&AnimNodeSwitchBlend::mBlendTime, "BlendTime", "混合过度时间");
    builder.add<IntProperty>(&AnimNodeSwitchBlend::mDefaultInput, "ActiveInputIndex", "默认激活的输入索引");
    builder.add<IntProperty>(&AnimNodeSwitchBlend::mPlayIndexAtEnd, "PlayIndexWhenAnimEnd",
                             "当当前激活的动画播放完毕后自动播放的索引，-1表示不自动播放而保持最后的姿势");
    builder.add<BoolProperty>(&AnimNodeSwitchBlend::mCheckOldValue, "CheckOldValue",
                              "检查值是否改变，改变了才需要更换动画");
    builder.registerSet();
}
} // namespace Ogre
