#include "engine/core/node/SwitchNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <algorithm>

namespace Ogre
{
SwitchNode::SwitchNode() = default;

void SwitchNode::compute(Plug*)
{
    static float SwitchNode::* const INPUTS[8] = {&SwitchNode::mInput1, &SwitchNode::mInput2, &SwitchNode::mInput3,
                                                  &SwitchNode::mInput4, &SwitchNode::mInput5, &SwitchNode::mInput6,
                                                  &SwitchNode::mInput7, &SwitchNode::mInput8};
    // Written back without setting anything dirty.
    mIndex = std::max(0, std::min(7, mIndex));
    mOut = this->*INPUTS[mIndex];
}

void SwitchNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&SwitchNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&SwitchNode::mInput1, "input1", "");
    builder.add<RealProperty>(&SwitchNode::mInput2, "input2", "");
    builder.add<RealProperty>(&SwitchNode::mInput3, "input3", "");
    builder.add<RealProperty>(&SwitchNode::mInput4, "input4", "");
    builder.add<RealProperty>(&SwitchNode::mInput5, "input5", "");
    builder.add<RealProperty>(&SwitchNode::mInput6, "input6", "");
    builder.add<RealProperty>(&SwitchNode::mInput7, "input7", "");
    builder.add<RealProperty>(&SwitchNode::mInput8, "input8", "");
    builder.add<IntProperty>(&SwitchNode::mIndex, "index", "");
    builder.registerSet();
}
} // namespace Ogre
