#include "engine/animation/scenenode/AnimationNode.h"

#include "engine/animation/scenenode/SceneObjectPlug.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/skeleton/AnimationStateSetAdapter.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include <cmath>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(AnimationNode, "AnimationNode", &ComputeNode::msClassInfo);

void AnimationNode::compute(Plug*)
{
    Entity* entity = SceneObjectPlug::entity(mInEntity);
    if (!entity || mAnimation.isNone())
        return;
    AnimationStateSet* states = entity->getAllAnimationStates();
    if (!states)
        return;
    if (Ext::AnimationStateSetAdapter* adapter = Ext::AnimationStateSetAdapter::of(states))
        if (!adapter->getAutoUpdate())
            adapter->setAutoUpdate(true);
    if (SkeletonInstance* skeleton = entity->getSkeleton())
        skeleton->setBlendMode(ANIMBLEND_CUMULATIVE);
    const std::string name = mAnimation.toString();
    if (!states->hasAnimationState(name))
        return;
    AnimationState* state = states->getAnimationState(name);
    if (std::fabs(mWeight) <= 1.1920929e-7f)
    {
        state->setEnabled(false);
    }
    else
    {
        state->setEnabled(true);
        state->setWeight(mWeight);
        state->setLoop(true);
    }
    mOut = mInEntity;
}

void AnimationNode::registerProperties()
{
    using N = AnimationNode;
    NodePropertySetBuilder b(&msClassInfo);
    b.add<ObjectProperty>(&N::mOut, "out", "outEntity", Property::PF_OUTPUT);
    b.add<ObjectProperty>(&N::mInEntity, "InEntity", "InEntity");
    b.add<NameProperty>(&N::mAnimation, "animation", "");
    b.add<RealProperty>(&N::mWeight, "weight", "");
    b.registerSet();
}
} // namespace Ogre
