#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/propcontainer/ObjectRefVectorProperty.h"
#include "engine/core/proptype/NameProperty.h"

namespace Ogre
{
AnimNodeSwitchBlendByIntValue::AnimNodeSwitchBlendByIntValue(const TOgreName& name) : AnimNodeSwitchBlend(name) {}

AnimNodeSwitchBlendByIntValue::~AnimNodeSwitchBlendByIntValue()
{
    // Destroyed while attached: the value set must not keep calling us.
    if (AnyValueSet* values = boundValues())
        values->removeListener(mBindName, this);
}

AnyValueSet* AnimNodeSwitchBlendByIntValue::boundValues() const
{
    return mListeningTo ? mListeningTo->getValueSet() : nullptr;
}

void AnimNodeSwitchBlendByIntValue::updateInfoOwners()
{
    for (IntInputInfo& info : mInfos)
        info.setOwner(this);
}

void AnimNodeSwitchBlendByIntValue::attach(AnimEntity* owner)
{
    AnimNodeSwitchBlend::attach(owner);
    updateInfoOwners();
    AnyValueSet* values = owner ? owner->getValueSet() : nullptr;
    if (!values)
        return;
    values->addListener(mBindName, this);
    mListeningTo = owner;
    mLastValue = values->getInt(mBindName);
    for (std::size_t i = 0; i < mInfos.size(); ++i)
    {
        if (mInfos[i].bindValue == mLastValue && mInfos[i].changedFromValue == -1)
        {
            setActiveInput(static_cast<std::int32_t>(i), 0.0f);
            break;
        }
    }
}

void AnimNodeSwitchBlendByIntValue::detach()
{
    AnimNodeSwitchBlend::detach();
    if (AnyValueSet* values = boundValues())
        values->removeListener(mBindName, this);
    mListeningTo = nullptr;
}

void AnimNodeSwitchBlendByIntValue::onIntValueChanged(std::int32_t value)
{
    if (mCheckOldValue && value == mLastValue)
        return;
    AnimNode* active = getActiveInput();
    const bool visible = active && active->getWeight() > MIN_WEIGHT;
    for (std::size_t i = 0; i < mInfos.size(); ++i)
    {
        const IntInputInfo& info = mInfos[i];
        if (info.bindValue != value)
            continue;
        if (visible && (info.changedFromValue == mLastValue || info.changedFromValue == -1))
        {
            setActiveInput(static_cast<std::int32_t>(i), info.blendTime >= 0.0f ? info.blendTime : mBlendTime);
            break;
        }
        if (!visible && info.changedFromValue == -1)
        {
            setActiveInput(static_cast<std::int32_t>(i), 0.0f);
            break;
        }
    }
    mLastValue = value;
}

void AnimNodeSwitchBlendByIntValue::onAnimEnd(AnimNode* source)
{
    if (!source || source != getActiveInput())
        return;
    const std::size_t index = static_cast<std::size_t>(mActiveIndex);
    const std::int32_t changeTo = index < mInfos.size() ? mInfos[index].changeToValue : -1;
    if (changeTo == -1)
    {
        if (mParent)
            mParent->onAnimEnd(this);
        return;
    }
    if (AnyValueSet* values = boundValues())
        values->setInt(mBindName, changeTo);
}

bool AnimNodeSwitchBlendByIntValue::postLoad(Stream& stream, Linker* linker)
{
    const bool done = AnimNodeSwitchBlend::postLoad(stream, linker);
    updateInfoOwners();
    return done;
}

void AnimNodeSwitchBlendByIntValue::onPropertyChanged(Property* property)
{
    AnimNodeSwitchBlend::onPropertyChanged(property);
    updateInfoOwners();
}

void AnimNodeSwitchBlendByIntValue::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeSwitchBlend"));
    builder.add<NameProperty>(&AnimNodeSwitchBlendByIntValue::mBindName, "BindValueName", "绑定的值名称");
    builder.add<ObjectRefVectorProperty<InfoList>>(&AnimNodeSwitchBlendByIntValue::mInfos, "InputInfos",
                                                    "每个输入节点的信息设置");
    builder.registerSet();
}
} // namespace Ogre
