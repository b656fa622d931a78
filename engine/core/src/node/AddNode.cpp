#include "engine/core/node/AddNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
AddNode::AddNode() = default;

void AddNode::compute(Plug*)
{
    mOut = mInput1 + mInput2;
}

void AddNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&AddNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&AddNode::mInput1, "input1", "");
    builder.add<RealProperty>(&AddNode::mInput2, "input2", "");
    builder.registerSet();
}
} // namespace Ogre
