#include "engine/animation/tree/AnimNodeSingleInput.h"

namespace Ogre
{
void AnimNodeSingleInput::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float x = mWeight * weight;
    AnimNode* input = getInput();
    if (x < MIN_WEIGHT || !input)
        return;
    input->getBontAtomList(atoms, x);
}

void AnimNodeSingleInput::play()
{
    if (AnimNode* input = getInput())
        input->play();
}

void AnimNodeSingleInput::resume()
{
    if (AnimNode* input = getInput())
        input->resume();
}

void AnimNodeSingleInput::stop()
{
    if (AnimNode* input = getInput())
        input->stop();
}

void AnimNodeSingleInput::onAnimEnd(AnimNode* source)
{
    if (source && source == getInput() && mParent)
        mParent->onAnimEnd(this);
}
} // namespace Ogre
