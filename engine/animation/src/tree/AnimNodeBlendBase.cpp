#include "engine/animation/tree/AnimNodeBlendBase.h"

namespace Ogre
{
void AnimNodeBlendBase::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float x = mWeight * weight;
    if (x < MIN_WEIGHT)
        return;
    for (AnimNode* input : mInputs)
        input->getBontAtomList(atoms, x);
}
} // namespace Ogre
