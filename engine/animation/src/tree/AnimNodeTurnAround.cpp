#include "engine/animation/tree/AnimNodeTurnAround.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RadianProperty.h"

#include <algorithm>

namespace Ogre
{
AnimNodeTurnAround::AnimNodeTurnAround(const TOgreName& name) : AnimNodeBlendBase(name) {}

AnimNodeTurnAround::~AnimNodeTurnAround()
{
    unbind();
}

void AnimNodeTurnAround::unbind()
{
    AnyValueSet* values = mListeningTo ? mListeningTo->getValueSet() : nullptr;
    if (values)
        values->removeListener(mBindName, this);
    mListeningTo = nullptr;
}

void AnimNodeTurnAround::attach(AnimEntity* owner)
{
    AnimNode::attach(owner);
    AnyValueSet* values = owner ? owner->getValueSet() : nullptr;
    if (!values)
        return;
    values->addListener(mBindName, this);
    mListeningTo = owner;
    mLastValue = values->getInt(mBindName);
}

void AnimNodeTurnAround::detach()
{
    AnimNode::detach();
    unbind();
}

void AnimNodeTurnAround::onIntValueChanged(std::int32_t value)
{
    if (value == mLastValue)
        return;
    const float limit = std::fabs(mMaxAngle.valueRadians());
    mTarget = std::clamp(static_cast<float>(value) * Math::PI / 180.0f, -limit, limit);
    mLastValue = value;
}

void AnimNodeTurnAround::update(float timeStep, float weight)
{
    const float step = mTurnSpeed.valueRadians() * timeStep;
    if (mCurrent < mTarget)
        mCurrent = std::min(mCurrent + step, mTarget);
    else if (mCurrent > mTarget)
        mCurrent = std::max(mCurrent - step, mTarget);

    AnimNode* negative = getInput(0);
    AnimNode* positive = getInput(1);
    if (negative && positive)
    {
        const float maximum = mMaxAngle.valueRadians();
        // Without a maximum angle there is no turn to show.
        const bool turning = std::fabs(maximum) > ZERO_TOLERANCE;
        if (turning && mCurrent < 0.0f)
        {
            negative->setWeight(-mCurrent / maximum);
            positive->setWeight(0.0f);
            negative->play();
            positive->stop();
        }
        else if (turning && mCurrent > 0.0f)
        {
            positive->setWeight(mCurrent / maximum);
            negative->setWeight(0.0f);
            positive->play();
            negative->stop();
        }
        else
        {
            negative->setWeight(0.0f);
            positive->setWeight(0.0f);
            negative->stop();
            positive->stop();
        }
    }
    AnimNode::update(timeStep, weight);
}

void AnimNodeTurnAround::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeBlendBase"));
    builder.add<RadianProperty>(&AnimNodeTurnAround::mTurnSpeed, "TurnSpeed", "转向速度（单位角度/秒）");
    builder.add<RadianProperty>(&AnimNodeTurnAround::mMaxAngle, "MaxAngle", "转向的最大角度（单位角度）");
    builder.add<NameProperty>(&AnimNodeTurnAround::mBindName, "BindValueName", "绑定的值名称");
    builder.registerSet();
}
} // namespace Ogre
