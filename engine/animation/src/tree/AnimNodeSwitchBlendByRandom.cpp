#include "engine/animation/tree/AnimNodeSwitchBlendByRandom.h"

#include <cstdlib>

namespace Ogre
{
void AnimNodeSwitchBlendByRandom::chooseRandomInput()
{
    if (mInputs.empty())
        return;
    setActiveInput(static_cast<std::int32_t>(std::rand() % static_cast<int>(mInputs.size())), 0.0f);
}
} // namespace Ogre
