#include "engine/animation/scenenode/EntityTransformNode.h"

#include "engine/animation/scenenode/SceneObjectPlug.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(EntityTransformNode, "EntityTransformNode", &ComputeNode::msClassInfo);

void EntityTransformNode::compute(Plug* plug)
{
    MovableObject* object = SceneObjectPlug::movable(mInEntity);
    SceneNode* node = object ? object->getParentSceneNode() : nullptr;
    if (!node)
        return;
    if (mEnable)
    {
        if (mRelative)
        {
            node->setPosition(mInPosition);
            node->setScale(mInScale);
            node->setOrientation(mInRotation);
        }
        else
        {
            node->_setDerivedPosition(mInPosition);
            node->_setDerivedOrientation(mInRotation);
            // OGRE sets no world scale: the local one that gives it under the parent.
            const Vector3 parentScale = node->getParent() ? node->getParent()->_getDerivedScale() : Vector3::UNIT_SCALE;
            node->setScale(mInScale / parentScale);
        }
        mOutPosition = mInPosition;
        mOutScale = mInScale;
        mOutRotation = mInRotation;
        mOutEntity = mInEntity;
        return;
    }
    mOutPosition = mRelative ? node->getPosition() : node->_getDerivedPosition();
    mOutScale = mRelative ? node->getScale() : node->_getDerivedScale();
    mOutRotation = mRelative ? node->getOrientation() : node->_getDerivedOrientation();
    mOutEntity = mInEntity;
    // The scene may move the node at any time: read again on every pull.
    plug->setDirty(true);
}

void EntityTransformNode::registerProperties()
{
    using N = EntityTransformNode;
    NodePropertySetBuilder b(&msClassInfo);
    // Every output follows every input: a superset of what each output reads.
    b.add<ObjectProperty>(&N::mOutEntity, "outEntity", "outEntity", Property::PF_OUTPUT);
    b.add<Vector3Property>(&N::mOutPosition, "outPosition", "outPosition", Property::PF_OUTPUT);
    b.add<Vector3Property>(&N::mOutScale, "outScale", "outScale", Property::PF_OUTPUT);
    b.add<QuaternionProperty>(&N::mOutRotation, "outRotation", "outRotation", Property::PF_OUTPUT);
    b.add<ObjectProperty>(&N::mInEntity, "InEntity", "InEntity");
    b.add<Vector3Property>(&N::mInPosition, "inPosition", "inPosition");
    b.add<Vector3Property>(&N::mInScale, "inScale", "inScale");
    b.add<QuaternionProperty>(&N::mInRotation, "inRotation", "inRotation");
    b.add<BoolProperty>(&N::mRelative, "relative", "是否相对坐标");
    b.add<BoolProperty>(&N::mEnable, "enable", "允许控制Transform");
    b.registerSet();
}
} // namespace Ogre
