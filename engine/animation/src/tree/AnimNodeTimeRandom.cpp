#include "engine/animation/tree/AnimNodeTimeRandom.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

#include <cstdlib>

namespace Ogre
{
float AnimNodeTimeRandom::drawInterval() const
{
    // Divided by the generator's own maximum: by 32767 glibc's range would reach 65,536
    // times the interval.
    const double unit = static_cast<double>(std::rand()) / static_cast<double>(RAND_MAX);
    return static_cast<float>(mMinInterval + (mMaxInterval - mMinInterval) * unit);
}

void AnimNodeTimeRandom::update(float timeStep, float weight)
{
    AnimNodeSwitchBlend::update(timeStep, weight);
    if (mRemaining == std::numeric_limits<float>::max())
        mRemaining = drawInterval();
    mRemaining -= timeStep;
    if (mRemaining > 0.0f)
        return;
    setActiveInput(mDefaultInput, mBlendTime);
    mRemaining = drawInterval();
}

void AnimNodeTimeRandom::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNodeSwitchBlend"));
    builder.add<RealProperty>(&AnimNodeTimeRandom::mMinInterval, "MinIntervalTime", "两次激活间的最短间隔");
    builder.add<RealProperty>(&AnimNodeTimeRandom::mMaxInterval, "MaxIntervalTime", "两次激活间的最长间隔");
    builder.registerSet();
}
} // namespace Ogre
