#include "engine/core/node/VectorMultiplyNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
VectorMultiplyNode::VectorMultiplyNode() = default;

void VectorMultiplyNode::compute(Plug*)
{
    mOut = mInput1 * mInput2;
}

void VectorMultiplyNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<Vector4Property>(&VectorMultiplyNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&VectorMultiplyNode::mInput1, "input1", "");
    builder.add<RealProperty>(&VectorMultiplyNode::mInput2, "input2", "");
    builder.registerSet();
}
} // namespace Ogre
