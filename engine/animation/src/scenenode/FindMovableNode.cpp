#include "engine/animation/scenenode/FindMovableNode.h"

#include "engine/animation/scenenode/SceneObjectPlug.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/StringProperty.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(FindMovableNode, "FindMovableNode", &ComputeNode::msClassInfo);

void FindMovableNode::compute(Plug* plug)
{
    SceneManager* scene = mScene.get();
    if (!scene)
        return;
    mOut = scene->hasMovableObject(mMovableName, mMovableType)
               ? SceneObjectPlug::wrap(scene->getMovableObject(mMovableName, mMovableType))
               : nullptr;
    plug->setDirty(true);
}

void FindMovableNode::registerProperties()
{
    using N = FindMovableNode;
    NodePropertySetBuilder b(&msClassInfo);
    b.add<ObjectProperty>(&N::mOut, "out", "outEntity", Property::PF_OUTPUT);
    b.add<StringProperty>(&N::mMovableName, "MovableName", "MovableName");
    b.add<StringProperty>(&N::mMovableType, "MovableType", "MovableType");
    b.registerSet();
}
} // namespace Ogre
