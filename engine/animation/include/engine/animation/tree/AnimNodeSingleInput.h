#pragma once
#include "engine/animation/tree/AnimNode.h"

namespace Ogre
{
// Passes its first input through; playback and the end of the animation travel with it.
class AnimNodeSingleInput : public AnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeSingleInput)
public:
    using AnimNode::AnimNode;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;
    void play() override;
    void resume() override;
    void stop() override;
    void onAnimEnd(AnimNode* source) override;
    AnimNode* getInput() const { return AnimNode::getInput(0); }
};
} // namespace Ogre
