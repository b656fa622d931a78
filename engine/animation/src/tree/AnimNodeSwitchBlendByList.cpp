#include "engine/animation/tree/AnimNodeSwitchBlendByList.h"

namespace Ogre
{
void AnimNodeSwitchBlendByList::onAnimEnd(AnimNode* source)
{
    if (source && source == getActiveInput())
        setActiveInput(mActiveIndex + 1, mBlendTime);
}
} // namespace Ogre
