#include "engine/core/node/InterpolationNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/RealProperty.h"

#include <algorithm>
#include <cmath>

namespace Ogre
{
InterpolationNode::InterpolationNode() = default;

void InterpolationNode::compute(Plug* plug)
{
    if (InterpolationNode::takeRate(mRate, mSpeed))
    {
        mOut = mIn;
        return;
    }
    const float distance = mIn - mOut;
    if (std::fabs(distance) <= EPSILON)
    {
        mOut = mIn;
        return;
    }
    const float step = mRate * distance;
    if (std::fabs(step) <= EPSILON)
    {
        mOut = mIn;
        return;
    }
    mOut += step;
    // Keeps moving on later updates.
    plug->setDirty(true);
}

bool InterpolationNode::takeRate(float& rate, float speed)
{
    if (rate == 0.0f)
    {
        rate = speed;
        return true;
    }
    rate = std::max(0.0f, std::min(1.0f, speed));
    return rate == 0.0f;
}

void InterpolationNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&InterpolationNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&InterpolationNode::mIn, "in", "");
    builder.add<RealProperty>(&InterpolationNode::mSpeed, "speed", "");
    builder.registerSet();
}
} // namespace Ogre
