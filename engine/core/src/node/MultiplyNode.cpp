#include "engine/core/node/MultiplyNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
MultiplyNode::MultiplyNode() = default;

void MultiplyNode::compute(Plug*)
{
    mOut = mInput1 * mInput2;
}

void MultiplyNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&MultiplyNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&MultiplyNode::mInput1, "input1", "");
    builder.add<RealProperty>(&MultiplyNode::mInput2, "input2", "");
    builder.registerSet();
}
} // namespace Ogre
