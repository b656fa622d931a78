#include "engine/display/modelview/MovableObjectAttachToModelView.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<int> s_live{0};
} // namespace

MovableObjectAttachToModelView::MovableObjectAttachToModelView()
{
    ++s_live;
}

MovableObjectAttachToModelView::~MovableObjectAttachToModelView()
{
    // The object stays where it is.
    if (mView)
        mView->removeListener(this);
    --s_live;
}

int MovableObjectAttachToModelView::liveCount()
{
    return s_live.load();
}

bool MovableObjectAttachToModelView::attachToBone(MovableObject* object, IModelView* view)
{
    detach();
    mObject = object;
    mView = view;
    if (mView)
        mView->addListener(this, "MovableObjectAttachToModelView::attachToBone");
    attachStep();
    return true;
}

bool MovableObjectAttachToModelView::detach()
{
    if (!mView)
        return false;
    mView->removeListener(this);
    releaseNode();
    mObject = nullptr;
    mView = nullptr;
    return true;
}

void MovableObjectAttachToModelView::onSceneNodeChanged(SceneNode*, bool)
{
    attachStep();
}

void MovableObjectAttachToModelView::releaseNode()
{
    if (!mObject)
        return;
    SceneNode* node = mObject->getParentSceneNode();
    if (!node)
        return;
    node->detachObject(mObject);
    node->getCreator()->destroySceneNode(node);
}

void MovableObjectAttachToModelView::attachStep()
{
    if (!mView || !mObject)
        return;
    SceneNode* viewNode = mView->getSceneNode();
    if (!viewNode)
        return;
    releaseNode();
    viewNode->createChildSceneNode(Vector3::ZERO, Quaternion::IDENTITY)->attachObject(mObject);
}
} // namespace Ogre
