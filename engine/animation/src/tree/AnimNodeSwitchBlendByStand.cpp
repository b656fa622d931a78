#include "engine/animation/tree/AnimNodeSwitchBlendByStand.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

#include <cstdlib>

namespace Ogre
{
void AnimNodeSwitchBlendByStand::update(float timeStep, float weight)
{
    AnimNodeSwitchBlend::update(timeStep, weight);
    if (mActiveIndex != 0 || mInputs.empty())
        return;
    mCountdown -= timeStep;
    if (mCountdown > 0.0f)
        return;
    const std::int32_t choice = std::rand() % static_cast<int>(mInputs.size());
    if (choice != 0)
        setActiveInput(choice, mBlendTime);
    mCountdown = mTimeToRandom;
}

void AnimNodeSwitchBlendByStand::onAnimEnd(AnimNode*)
{
    if (mActiveIndex != 0)
        setActiveInput(0, mBlendTime);
}

void AnimNodeSwitchBlendByStand::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeSwitchBlend"));
    builder.add<RealProperty>(&AnimNodeSwitchBlendByStand::mTimeToRandom, "TimeToRandom", "普通站立多久后切换到其他站立动作");
    builder.registerSet();
}
} // namespace Ogre
