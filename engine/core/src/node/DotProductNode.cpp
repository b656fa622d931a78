#include "engine/core/node/DotProductNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
DotProductNode::DotProductNode() = default;

void DotProductNode::compute(Plug*)
{
    mOut = mInput1.dotProduct(mInput2);
}

void DotProductNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&DotProductNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&DotProductNode::mInput1, "input1", "");
    builder.add<Vector4Property>(&DotProductNode::mInput2, "input2", "");
    builder.registerSet();
}
} // namespace Ogre
