#include "engine/core/node/GetComponentNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
GetComponentNode::GetComponentNode() = default;

void GetComponentNode::compute(Plug*)
{
    if (mIdx >= 0 && mIdx <= 3)
        mOut = mIn[static_cast<std::size_t>(mIdx)];
}

void GetComponentNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&GetComponentNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<Vector4Property>(&GetComponentNode::mIn, "in", "输入的向量");
    builder.add<IntProperty>(&GetComponentNode::mIdx, "idx", "要获取的分量索引,从0开始");
    builder.registerSet();
}
} // namespace Ogre
