#include "engine/core/node/InterpolationVectorNode.h"

#include "engine/core/node/InterpolationNode.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector4Property.h"

#include <cmath>

namespace Ogre
{
InterpolationVectorNode::InterpolationVectorNode() = default;

void InterpolationVectorNode::compute(Plug* plug)
{
    if (InterpolationNode::takeRate(mRate, mSpeed))
    {
        mOut = mIn;
        return;
    }
    const Vector4 distance = mIn - mOut;
    if (withinTolerance(distance))
    {
        mOut = mIn;
        return;
    }
    const Vector4 step = distance * mRate;
    if (withinTolerance(step))
    {
        mOut = mIn;
        return;
    }
    mOut += step;
    plug->setDirty(true);
}

bool InterpolationVectorNode::withinTolerance(const Vector4& value)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (std::fabs(value[i]) > 0.001f)
            return false;
    return true;
}

void InterpolationVectorNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<Vector4Property>(&InterpolationVectorNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&InterpolationVectorNode::mIn, "in", "");
    builder.add<RealProperty>(&InterpolationVectorNode::mSpeed, "speed", "");
    builder.registerSet();
}
} // namespace Ogre
