#include "engine/core/node/VectorLengthNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include <cmath>

namespace Ogre
{
VectorLengthNode::VectorLengthNode() = default;

void VectorLengthNode::compute(Plug*)
{
    const float squared = mIn.x * mIn.x + mIn.y * mIn.y + mIn.z * mIn.z;
    mOut = std::sqrt(squared);
}

void VectorLengthNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&VectorLengthNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector3Property>(&VectorLengthNode::mIn, "in", "");
    builder.registerSet();
}
} // namespace Ogre
