#include "engine/core/node/ClampNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
ClampNode::ClampNode() = default;

void ClampNode::compute(Plug*)
{
    const float shifted = mInput - mInRangeLow;
    mOut = shifted;
    if (shifted < 0.0f)
        mOut = 0.0f;
    else if (mInRangeHigh < shifted)
        mOut = mInRangeHigh;
    const float range = mInRangeHigh - mInRangeLow;
    if (range == 0.0f)
    {
        mOut = 0.0f;
        return;
    }
    const float ratio = (mOutRangeHigh - mOutRangeLow) / range;
    mOut = mOut * ratio;
}

void ClampNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&ClampNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&ClampNode::mInRangeHigh, "InRangeHigh", "输入最高值");
    builder.add<RealProperty>(&ClampNode::mInRangeLow, "InRangeLow", "输入最低值");
    builder.add<RealProperty>(&ClampNode::mOutRangeHigh, "OutRangeHigh", "输出最高值");
    builder.add<RealProperty>(&ClampNode::mOutRangeLow, "OutRangeLow", "输出最低值");
    builder.add<RealProperty>(&ClampNode::mInput, "Input", "输入值");
    builder.registerSet();
}
} // namespace Ogre
