#include "engine/core/node/RemainderNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/IntProperty.h"

namespace Ogre
{
RemainderNode::RemainderNode() = default;

void RemainderNode::compute(Plug*)
{
    // Every remainder by -1 is 0; computing it would overflow for the smallest dividend.
    mOut = (mDivisor == 0 || mDivisor == -1) ? 0 : mDividend % mDivisor;
}

void RemainderNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<IntProperty>(&RemainderNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<IntProperty>(&RemainderNode::mDividend, "dividend", "");
    builder.add<IntProperty>(&RemainderNode::mDivisor, "divisor", "");
    builder.registerSet();
}
} // namespace Ogre
