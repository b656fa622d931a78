#include "engine/core/node/AbsNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

#include <cmath>

namespace Ogre
{
AbsNode::AbsNode() = default;

void AbsNode::compute(Plug*)
{
    mOut = std::fabs(mIn);
}

void AbsNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&AbsNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&AbsNode::mIn, "in", "");
    builder.registerSet();
}
} // namespace Ogre
