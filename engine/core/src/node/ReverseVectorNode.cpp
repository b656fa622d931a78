#include "engine/core/node/ReverseVectorNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
ReverseVectorNode::ReverseVectorNode() = default;

void ReverseVectorNode::compute(Plug*)
{
    mOut = -mIn;
}

void ReverseVectorNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<Vector4Property>(&ReverseVectorNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&ReverseVectorNode::mIn, "in", "");
    builder.registerSet();
}
} // namespace Ogre
