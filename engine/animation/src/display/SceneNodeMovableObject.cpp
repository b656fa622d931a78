#include "engine/animation/display/SceneNodeMovableObject.h"

#include "engine/render/reflect/AdapterTable.h"

#include <OgreSceneNode.h>

#include <functional>

namespace Ogre
{
const String SceneNodeMovableObject::TYPE_NAME = "SceneNodeMovableObject";

namespace
{
// Every object attached to the node and to the nodes below it, depth first.
void forEachAttached(SceneNode* node, const std::function<void(MovableObject*)>& visit)
{
    for (MovableObject* object : node->getAttachedObjects())
        visit(object);
    for (Node* child : node->getChildren())
        if (auto* scene = dynamic_cast<SceneNode*>(child))
            forEachAttached(scene, visit);
}
} // namespace

SceneNodeMovableObject::SceneNodeMovableObject(const String& name) : MovableObject(name), mWorldSphere(Vector3::ZERO, 1.0f)
{
}

SceneNodeMovableObject::~SceneNodeMovableObject()
{
    Ext::AdapterTable::drop(static_cast<MovableObject*>(this));
}

void SceneNodeMovableObject::setAttachSceneNode(SceneNode* node)
{
    mSceneNode = node;
    followParent();
}

void SceneNodeMovableObject::followParent()
{
    if (mSceneNode && mParentNode)
    {
        mSceneNode->setPosition(mParentNode->_getDerivedPosition());
        mSceneNode->setOrientation(mParentNode->_getDerivedOrientation());
        mSceneNode->setScale(mParentNode->_getDerivedScale());
        mSceneNode->_update(true, false);
    }
    updateBounds();
}

void SceneNodeMovableObject::updateBounds() const
{
    mLocalBox.setNull();
    mWorldBox.setNull();
    if (!mSceneNode)
        return;
    forEachAttached(mSceneNode, [this](MovableObject* object) { mWorldBox.merge(object->getWorldBoundingBox(true)); });
    if (mWorldBox.isNull())
        return;
    mLocalBox = mWorldBox;
    mLocalBox.transform(mSceneNode->_getFullTransform().inverse());
}

void SceneNodeMovableObject::_notifyAttached(Node* parent, bool isTagPoint)
{
    MovableObject::_notifyAttached(parent, isTagPoint);
    followParent();
}

void SceneNodeMovableObject::_notifyMoved()
{
    MovableObject::_notifyMoved();
    followParent();
}

void SceneNodeMovableObject::_notifyCurrentCamera(Camera* camera)
{
    MovableObject::_notifyCurrentCamera(camera);
    if (mSceneNode)
        forEachAttached(mSceneNode, [camera](MovableObject* object) { object->_notifyCurrentCamera(camera); });
}

const AxisAlignedBox& SceneNodeMovableObject::getBoundingBox() const
{
    updateBounds();
    return mLocalBox;
}

Real SceneNodeMovableObject::getBoundingRadius() const
{
    return Math::boundingRadiusFromAABB(mLocalBox);
}

const AxisAlignedBox& SceneNodeMovableObject::getWorldBoundingBox(bool) const
{
    updateBounds();
    return mWorldBox;
}

const Sphere& SceneNodeMovableObject::getWorldBoundingSphere(bool) const
{
    updateBounds();
    if (!mWorldBox.isNull())
    {
        mWorldSphere.setRadius(Math::boundingRadiusFromAABB(mWorldBox));
        mWorldSphere.setCenter(mWorldBox.getCenter());
    }
    return mWorldSphere;
}

void SceneNodeMovableObject::_updateRenderQueue(RenderQueue* queue)
{
    if (!mSceneNode)
        return;
    forEachAttached(mSceneNode, [queue](MovableObject* object) {
        if (object->isVisible())
            object->_updateRenderQueue(queue);
    });
}

void SceneNodeMovableObject::visitRenderables(Renderable::Visitor* visitor, bool debugRenderables)
{
    if (!mSceneNode)
        return;
    forEachAttached(mSceneNode, [visitor, debugRenderables](MovableObject* object) {
        object->visitRenderables(visitor, debugRenderables);
    });
}

MovableObject* SceneNodeMovableObjectFactory::createInstanceImpl(const String& name, const NameValuePairList*)
{
    return new SceneNodeMovableObject(name);
}
} // namespace Ogre
