#include "engine/core/node/TimerNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/NodeTimer.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
TimerNode::TimerNode() = default;

void TimerNode::compute(Plug* plug)
{
    mOut = static_cast<float>(NodeTimer::getMilliseconds() / 1000.0);
    plug->setDirty(true);
}

void TimerNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<RealProperty>(&TimerNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.registerSet();
}
} // namespace Ogre
