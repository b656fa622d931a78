#include "engine/canvas/sprite/MovableObjectSprite.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/canvas/sprite/MovableObjectSpriteOperator.h"

#include <OgreCamera.h>
#include <OgreMaterial.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreWireBoundingBox.h>

namespace Ogre
{
MovableObjectSprite::MovableObjectSprite(const TOgreName& name, ICanvas* canvas, MovableObjectSpriteOperator* op)
    : Sprite(name, canvas), mNode(new SceneNode(nullptr)), mOperator(op)
{
}

MovableObjectSprite::~MovableObjectSprite()
{
    if (mObject && mObject->getParentSceneNode() == mNode.get())
        mNode->detachObject(mObject);
}

void MovableObjectSprite::setMovableObject(MovableObject* object, Camera* camera)
{
    if (mObject && mObject->getParentSceneNode() == mNode.get())
        mNode->detachObject(mObject);
    mObject = object;
    if (mObject)
        mNode->attachObject(mObject);
    mCamera = camera;
    setAllDirty();
}

void MovableObjectSprite::buildGeometry()
{
    if (mOperator)
        mOperator->updateNode(mNode.get());
}

void MovableObjectSprite::updateBoundingBox()
{
    const AxisAlignedBox box = mOperator && mObject ? mOperator->getObjectBounds(mObject) : AxisAlignedBox();
    if (box.isFinite())
        mLocalBox = box;
    else if (box.isNull())
        mLocalBox.setNull();
    else
        mLocalBox.setInfinite();
    mLocalBoxDirty = false;
}

void MovableObjectSprite::render()
{
    ICanvasRenderer* renderer = getRenderer();
    Root* root = Root::getSingletonPtr();
    RenderSystem* system = root ? root->getRenderSystem() : nullptr;
    SceneManager* scene = root ? root->_getCurrentSceneManager() : nullptr;
    if (!renderer || !system || !scene || !mObject || !mCamera)
        return;
    renderer->flush();
    if (mOperator)
        mOperator->updateNode(mNode.get());
    system->clearFrameBuffer(FBT_DEPTH, ColourValue::Black, 1.0f, 0);
    const bool picking = IColourIDHitTestState::isModeActive();
    if (picking)
    {
        Matrix4 projection;
        system->_convertProjectionMatrix(IColourIDHitTestState::getSingletonPtr()->getCropMatrix() *
                                             mCamera->getProjectionMatrix(),
                                         projection, true);
        system->_setProjectionMatrix(projection);
    }
    else
        system->_setProjectionMatrix(mCamera->getProjectionMatrixRS());
    system->_setViewMatrix(mCamera->getViewMatrix(true));

    // OGRE reports a detail-level change to the camera's scene manager: a canvas camera
    // made outside any scene has none, and the object keeps its level.
    if (mCamera->getSceneManager())
        mObject->_notifyCurrentCamera(mCamera);
    RenderQueue* queue = scene->getRenderQueue();
    RenderQueue::RenderableListener* previous = queue->getRenderableListener();
    queue->setRenderableListener(this);
    mObject->_updateRenderQueue(queue);
    if (mShowBoundingBox)
    {
        if (!mBounds)
            mBounds.reset(new WireBoundingBox());
        mNode->_update(true, false);
        mBounds->setupBoundingBox(mNode->_getWorldAABB());
        queue->addRenderable(mBounds.get());
    }
    queue->setRenderableListener(previous);
    system->_setViewMatrix(mCanvas->getViewMatrix());
    system->_setProjectionMatrix(mCanvas->getProjectionMatrixRS());
    renderer->invalidateRenderState();
}

bool MovableObjectSprite::renderableQueued(Renderable* renderable, uint8, ushort, Technique** technique,
                                           RenderQueue*)
{
    if (!technique || !*technique)
        return false;
    SceneManager* scene = Root::getSingleton()._getCurrentSceneManager();
    Technique* used = *technique;
    used->getParent()->touch();
    for (unsigned short i = 0; i < used->getNumPasses(); ++i)
        scene->_injectRenderWithPass(used->getPass(i), renderable, false, false, nullptr);
    return false;
}
} // namespace Ogre
