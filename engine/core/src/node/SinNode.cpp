#include "engine/core/node/SinNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

#include <cmath>

namespace Ogre
{
SinNode::SinNode() = default;

void SinNode::compute(Plug*)
{
    mOut = std::sin(mInRadian) * mFactor + mOffset;
}

void SinNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&SinNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&SinNode::mInRadian, "inRadian", "");
    builder.add<RealProperty>(&SinNode::mFactor, "Factor", "输出范围");
    builder.add<RealProperty>(&SinNode::mOffset, "Offset", "输出偏移值");
    builder.registerSet();
}
} // namespace Ogre
