#include "engine/animation/scenenode/EntityNode.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/scenenode/SceneObjectPlug.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <OgreEntity.h>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(EntityNode, "EntityNode", &ComputeNode::msClassInfo);

void EntityNode::compute(Plug*)
{
    mOut = mInEntity;
    Entity* entity = SceneObjectPlug::entity(mInEntity);
    if (!entity)
        return;
    EntityHelper* helper = EntityHelper::findEntityHelper(entity);
    if (!helper && mTransparency < 1.0f)
        helper = EntityHelper::getEntityHelper(entity);
    if (helper)
        helper->setTransparency(mTransparency);
}

void EntityNode::registerProperties()
{
    using N = EntityNode;
    NodePropertySetBuilder b(&msClassInfo);
    b.add<ObjectProperty>(&N::mOut, "out", "outEntity", Property::PF_OUTPUT);
    b.add<ObjectProperty>(&N::mInEntity, "InEntity", "InEntity");
    b.add<RealProperty>(&N::mTransparency, "transparency", "");
    b.registerSet();
}
} // namespace Ogre
