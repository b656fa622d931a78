#include "engine/core/node/VectorAddNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
VectorAddNode::VectorAddNode() = default;

void VectorAddNode::compute(Plug*)
{
    mOut = mInput1 + mInput2;
}

void VectorAddNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<Vector4Property>(&VectorAddNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&VectorAddNode::mInput1, "input1", "");
    builder.add<Vector4Property>(&VectorAddNode::mInput2, "input2", "");
    builder.registerSet();
}
} // namespace Ogre
