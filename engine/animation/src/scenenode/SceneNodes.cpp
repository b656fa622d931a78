#include "engine/animation/scenenode/SceneNodes.h"

#include "engine/animation/scenenode/AnimationNode.h"
#include "engine/animation/scenenode/EntityNode.h"
#include "engine/animation/scenenode/EntityTransformNode.h"
#include "engine/animation/scenenode/FindMovableNode.h"
#include "engine/animation/scenenode/PointLightNode.h"
#include "engine/animation/scenenode/TriggerNode.h"
#include "engine/core/node/TComputeNodeFactory.h"
#include "engine/core/property/PropertySystem.h"

namespace Ogre
{
namespace SceneNodes
{
namespace
{
template <class N> void registerKind()
{
    OgreObject::registerOgreFactory(N::getStaticClassInfo(), new TComputeNodeFactory<N>);
    N::registerProperties();
}

const ClassInfo* const s_kinds[] = {&AnimationNode::msClassInfo, &EntityTransformNode::msClassInfo,
                                    &EntityNode::msClassInfo,    &FindMovableNode::msClassInfo,
                                    &TriggerNode::msClassInfo,   &PointLightNode::msClassInfo};
} // namespace

void registerNodes()
{
    registerKind<AnimationNode>();
    registerKind<EntityTransformNode>();
    registerKind<EntityNode>();
    registerKind<FindMovableNode>();
    registerKind<TriggerNode>();
    registerKind<PointLightNode>();
}

void unregisterNodes()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    for (const ClassInfo* kind : s_kinds)
    {
        if (system && system->getPropertySet(kind->getName()))
            system->unregisterPropertySet(kind->getName());
        OgreObject::destroyFactory(kind);
    }
}
} // namespace SceneNodes
} // namespace Ogre
