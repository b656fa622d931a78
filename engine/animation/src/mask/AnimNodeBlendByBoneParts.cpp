#include "engine/animation/mask/AnimNodeBlendByBoneParts.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/mask/BoneAtomBlend.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/propcontainer/ObjectRefVectorProperty.h"
#include "engine/core/proptype/NameProperty.h"

#include <cmath>

namespace Ogre
{
AnimNodeBlendByBoneParts::AnimNodeBlendByBoneParts(const TOgreName& name) : AnimNodeSwitchBlend(name) {}

AnimNodeBlendByBoneParts::~AnimNodeBlendByBoneParts()
{
    if (AnyValueSet* values = boundValues())
        values->removeListener(mBindName, this);
}

AnyValueSet* AnimNodeBlendByBoneParts::boundValues() const
{
    return mListeningTo ? mListeningTo->getValueSet() : nullptr;
}

void AnimNodeBlendByBoneParts::updatePartOwners()
{
    for (BonePartsInfo& part : mParts)
        part.setOwner(this);
}

void AnimNodeBlendByBoneParts::setActiveInput(std::int32_t index, float blendTime)
{
    const std::int32_t count = static_cast<std::int32_t>(mInputs.size());
    if (index < 0 || index >= count)
    {
        AnimNodeSwitchBlend::setActiveInput(index, blendTime);
        return;
    }
    mTargetWeights.resize(mInputs.size(), 0.0f);
    const bool atOnce = std::fabs(blendTime) <= ZERO_TOLERANCE;
    for (std::int32_t i = 0; i < count; ++i)
    {
        mTargetWeights[i] = i == index ? 1.0f : 0.0f;
        if (atOnce)
            mInputs[i]->setWeight(mTargetWeights[i]);
    }
    if (static_cast<std::size_t>(index) < mParts.size())
        mParts[index].computeBoneWeights(mOwner);
    // The base layer stays full.
    mTargetWeights[0] = 1.0f;
    mInputs[0]->setWeight(1.0f);
    if (!mParts.empty())
        mParts[0].computeBoneWeights(mOwner);
    mActiveIndex = index;
    mRemainingBlendTime = blendTime;
    if (index != 0)
        play();
}

void AnimNodeBlendByBoneParts::attach(AnimEntity* owner)
{
    AnimNodeSwitchBlend::attach(owner);
    updatePartOwners();
    AnyValueSet* values = owner ? owner->getValueSet() : nullptr;
    if (!values)
        return;
    values->addListener(mBindName, this);
    mListeningTo = owner;
    mLastValue = values->getInt(mBindName);
    if (mLastValue < static_cast<std::int32_t>(mParts.size()))
        setActiveInput(mLastValue, 0.0f);
}

void AnimNodeBlendByBoneParts::detach()
{
    AnimNodeSwitchBlend::detach();
    if (AnyValueSet* values = boundValues())
        values->removeListener(mBindName, this);
    mListeningTo = nullptr;
}

void AnimNodeBlendByBoneParts::onIntValueChanged(std::int32_t value)
{
    if (mCheckOldValue && value == mLastValue)
        return;
    AnimNode* active = getActiveInput();
    const float blend = active && active->getWeight() >= MIN_WEIGHT ? mBlendTime : 0.0f;
    if (value < static_cast<std::int32_t>(mParts.size()))
        setActiveInput(value, blend);
    mLastValue = value;
}

void AnimNodeBlendByBoneParts::onAnimEnd(AnimNode* source)
{
    if (!source || source != getActiveInput())
        return;
    const std::size_t index = static_cast<std::size_t>(mActiveIndex);
    const std::int32_t changeTo = index < mParts.size() ? mParts[index].changeToValue : -1;
    if (changeTo == -1)
    {
        if (mParent)
            mParent->onAnimEnd(this);
        return;
    }
    if (AnyValueSet* values = boundValues())
        values->setInt(mBindName, changeTo);
}

void AnimNodeBlendByBoneParts::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float w = mWeight * weight;
    if (w < MIN_WEIGHT || mInputs.empty())
        return;
    if (mParts.size() != mInputs.size())
    {
        engineLog(ENGINE_LOG_CRITICAL, "BonePartsInfo的数量和子节点的数量不一致，不做混合处理:"
                                       "AnimNodeBlendByBoneParts::getBontAtomList");
        return;
    }
    const std::size_t bones = atoms.size();
    std::size_t visible = 0;
    for (const AnimNode* input : mInputs)
        if (input->getWeight() >= MIN_WEIGHT)
            ++visible;
    auto usable = [bones](const BonePartsInfo& part) {
        return part.boneWeights.empty() || part.boneWeights.size() == bones;
    };
    auto contribution = [&](std::size_t i, const std::vector<float>& mask, std::size_t j) {
        const float c = mInputs[i]->getWeight() * w;
        if (visible < 2)
            return c;
        return c * (mask.empty() ? 1.0f : mask[j]);
    };
    // What the parts leave of the base layer, bone by bone.
    mBaseWeights.assign(bones, 1.0f);
    for (std::size_t i = 1; i < mParts.size(); ++i)
    {
        if (!usable(mParts[i]))
            continue;
        for (std::size_t j = 0; j < bones; ++j)
            mBaseWeights[j] -= contribution(i, mParts[i].boneWeights, j);
    }
    for (std::size_t i = 0; i < mParts.size(); ++i)
    {
        if (i > 0 && !usable(mParts[i]))
            continue;
        mScratch.assign(bones, BoneAtom());
        mInputs[i]->getBontAtomList(mScratch, 1.0f);
        for (std::size_t j = 0; j < bones; ++j)
        {
            const float c = i == 0 ? contribution(0, mBaseWeights, j) : contribution(i, mParts[i].boneWeights, j);
            addBoneAtom(atoms[j], mScratch[j], c);
        }
    }
}

bool AnimNodeBlendByBoneParts::postLoad(Stream& stream, Linker* linker)
{
    const bool done = AnimNodeSwitchBlend::postLoad(stream, linker);
    updatePartOwners();
    return done;
}

void AnimNodeBlendByBoneParts::onPropertyChanged(Property* property)
{
    AnimNodeSwitchBlend::onPropertyChanged(property);
    updatePartOwners();
}

void AnimNodeBlendByBoneParts::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeSwitchBlend"));
    builder.add<NameProperty>(&AnimNodeBlendByBoneParts::mBindName, "BindValueName", "绑定的值名称");
    builder.add<ObjectRefVectorProperty<PartList>>(&AnimNodeBlendByBoneParts::mParts, "BonePartsInfos",
                                                    "每个输入节点的骨头信息设置");
    builder.registerSet();
}
} // namespace Ogre
