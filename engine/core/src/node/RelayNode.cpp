#include "engine/core/node/RelayNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/IntProperty.h"

namespace Ogre
{
RelayNode::RelayNode() = default;

void RelayNode::compute(Plug*)
{
    switch (mSwitchType)
    {
    case 0:
        if (mOnButton != mLastOn)
        {
            mLastOn = mOnButton;
            if (mOnButton != 0)
                mOut = mOut == 0 ? 1 : 0;
        }
        break;
    case 1:
    case 2:
        if (mOnButton != 0)
            mOut = 1;
        if (mOffButton != 0)
            mOut = 0;
        mLastOn = mOnButton;
        break;
    default:
        break;
    }
}

void RelayNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<IntProperty>(&RelayNode::mOut, "out", "输出", Property::PF_OUTPUT);
    builder.add<IntProperty>(&RelayNode::mOnButton, "OnButton", "On按钮");
    builder.add<IntProperty>(&RelayNode::mOffButton, "OffButton", "Off按钮");
    IntProperty* switchType = builder.add<IntProperty>(&RelayNode::mSwitchType, "SwitchType", "开关种类");
    switchType->addEnumValue("薄膜开关", 0);
    switchType->addEnumValue("拨动开关", 1);
    switchType->addEnumValue("双按钮开关", 2);
    builder.registerSet();
}
} // namespace Ogre
