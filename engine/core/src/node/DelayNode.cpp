#include "engine/core/node/DelayNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/NodeTimer.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
DelayNode::DelayNode() = default;

void DelayNode::compute(Plug*)
{
    if (mDelay == 0.0f && mExtend == 0.0f)
    {
        mOut = mInput;
        return;
    }
    const float now = static_cast<float>(NodeTimer::getMilliseconds() / 1000.0);
    if (mInput != 0)
    {
        if (mLastInput == 0)
        {
            const float start = now + mDelay;
            const float end = start + mExtend;
            if (mWindows.empty() || mWindows.back() < start)
            {
                mWindows.push_back(start);
                mWindows.push_back(end);
            }
            else if (mWindows.back() < end)
            {
                mWindows.back() = end;
            }
        }
        else if (!mWindows.empty())
        {
            mWindows.back() += now - mLastTime;
        }
    }
    if (mWindows.size() < 2)
    {
        mOut = 0;
    }
    else
    {
        const float first = mWindows[0];
        const float second = mWindows[1];
        mOut = (first <= now && now <= second) ? 1 : 0;
        if (second < now)
            mWindows.erase(mWindows.begin(), mWindows.begin() + 2);
    }
    mLastTime = now;
    mLastInput = mInput;
}

void DelayNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<IntProperty>(&DelayNode::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<IntProperty>(&DelayNode::mInput, "input", "");
    builder.add<RealProperty>(&DelayNode::mDelay, "delay", "");
    builder.add<RealProperty>(&DelayNode::mExtend, "extend", "");
    builder.registerSet();
}
} // namespace Ogre
